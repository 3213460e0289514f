<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Teksty</name>
    <message>
        <source>PL</source>
        <comment>64820</comment>
        <translation>EN</translation>
    </message>
</context>
</TS>
