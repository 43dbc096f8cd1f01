// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/local_host.h"
#include "netgame/partner_search.h"
#include "platform/messages.h"
#include "ui/router_line.h"

#include <memory>

class Chores;
class Dialog;
class NetworkPartnerList;
class Window;

// What the connect dialog works with besides its controls.
struct ConnectDialogContext {
    PartnerSearchControl& search;
    Chores& teardowns;  // where the network list's finder ends
    const LocalHost& host;
    AskRouter askRouter;
    std::unique_ptr<NetworkPartnerList> networkPartners;  // from the dialog's start to its end
    std::unique_ptr<PartnerSearchListener> searchNews;    // the dialog, as the search tells it
    std::unique_ptr<RouterLine> router;                   // while a search listens
    int linesTop = 0;     // where the lines under the list begin
    int plainHeight = 0;  // the dialog's height while they are empty
    int bottomMargin = 0; // below the last of them
};

// How the connect dialog ends: cancelled (or the computer's addresses could not
// be read), or a partner game agreed with the local player or the partner first
// (the values of FirstMover).
enum ConnectDialogResult : int {
    connectCancelled = 0,
    connectLocalFirst = localPlayerFirst,
    connectPartnerFirst = partnerFirst,
};

// The connect dialog: it shows the computer's name and addresses, takes the
// partner's, starts the search on Connect and ends with its outcome (above). It
// starts and ends searches only; the caller starts the game.
bool ConnectDialogProc(Dialog& dialog, const Message& message, ConnectDialogContext& context);

// Places the animation midway between the address field and the buttons, and
// the two pictures right against its ends.
void LayoutConnectDialog(Dialog& dialog);
// The lines under the list, each as tall as its text, and the dialog with them.
void FitConnectDialogLines(Dialog& dialog, const ConnectDialogContext& context);

// Shows the dialog over the owner until it ends; returns how it ended (above).
// What of the dialog may wait for the network when it closes is left to
// teardowns, which outlive it. While a search listens the router is asked to
// forward the game's port (askRouter; by default the router of this network).
int RunConnectDialog(Window& owner, PartnerSearchControl& search, Chores& teardowns,
                     const LocalHost& host = systemLocalHost(), AskRouter askRouter = nullptr);
