# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A UPnP Internet Gateway Device that answers whatever it is told to: SSDP
searches on LAN-ADDRESS, its description, and SOAP calls whose outer address is
EXTERNAL (any text, sent as it is). Each AddPortMapping and DeletePortMapping is
printed, its port after it.
    fake_igd.py LAN-ADDRESS EXTERNAL"""

import http.server
import re
import socket
import struct
import sys
import threading

lan, external = sys.argv[1], sys.argv[2]
port = 5000
service = "urn:schemas-upnp-org:service:WANIPConnection:1"
description = f"""<?xml version="1.0"?>
<root xmlns="urn:schemas-upnp-org:device-1-0"><specVersion><major>1</major><minor>0</minor></specVersion>
<device><deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType><UDN>uuid:fake-igd</UDN>
<deviceList><device><deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType>
<serviceList><service><serviceType>urn:schemas-upnp-org:service:WANCommonInterfaceConfig:1</serviceType>
<serviceId>urn:upnp-org:serviceId:WANCommonIFC1</serviceId><controlURL>/cif</controlURL><eventSubURL>/evt</eventSubURL>
<SCPDURL>/cif.xml</SCPDURL></service></serviceList>
<deviceList><device><deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType>
<serviceList><service><serviceType>{service}</serviceType><serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId>
<controlURL>/ctl</controlURL><eventSubURL>/evt</eventSubURL><SCPDURL>/scpd.xml</SCPDURL></service></serviceList>
</device></deviceList></device></deviceList></device></root>"""


def envelope(body):
    return ('<?xml version="1.0"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" '
            's:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/"><s:Body>' + body + "</s:Body></s:Envelope>")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def answer(self, code, text):
        data = text.encode("latin-1", "replace")
        self.send_response(code)
        self.send_header("Content-Type", 'text/xml; charset="utf-8"')
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        self.answer(200, description)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0"))).decode("latin-1")
        action = self.headers.get("SOAPAction", "").strip('"').split("#")[-1]
        if action == "GetExternalIPAddress":
            reply = f'<u:{action}Response xmlns:u="{service}"><NewExternalIPAddress>{external}</NewExternalIPAddress></u:{action}Response>'
        elif action in ("AddPortMapping", "DeletePortMapping"):
            found = re.search(r"<NewExternalPort>(\d+)</NewExternalPort>", body)
            print(action, found.group(1) if found else "?", flush=True)
            reply = f'<u:{action}Response xmlns:u="{service}"/>'
        else:
            self.answer(500, envelope('<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring>'
                                      '<detail><UPnPError xmlns="urn:schemas-upnp-org:control-1-0"><errorCode>401'
                                      '</errorCode></UPnPError></detail></s:Fault>'))
            return
        self.answer(200, envelope(reply))

    def log_message(self, *args):
        pass


def searches():
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("0.0.0.0", 1900))
    s.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP,
                 struct.pack("4s4s", socket.inet_aton("239.255.255.250"), socket.inet_aton(lan)))
    while True:
        data, sender = s.recvfrom(4096)
        found = re.search(rb"\r\nST: *([^\r]*)", data, re.IGNORECASE)
        if not data.startswith(b"M-SEARCH") or not found:
            continue
        s.sendto(b"HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=120\r\nEXT:\r\nST: " + found.group(1) +
                 b"\r\nUSN: uuid:fake-igd::" + found.group(1) + b"\r\nSERVER: Linux UPnP/1.0 fake/1\r\n"
                 b"LOCATION: http://" + lan.encode() + b":" + str(port).encode() + b"/rootDesc.xml\r\n\r\n", sender)


server = http.server.ThreadingHTTPServer((lan, port), Handler)
threading.Thread(target=searches, daemon=True).start()
server.serve_forever()
