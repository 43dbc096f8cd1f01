<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quillet</name>
    <message numerus="yes">
        <source>Your turn: %n steps left</source>
        <translation>
            <numerusform>Your turn: %n step left</numerusform>
            <numerusform>Your turn: %n steps left</numerusform>
        </translation>
    </message>
</context>
</TS>
