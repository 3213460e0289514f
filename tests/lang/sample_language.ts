<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pl">
<context>
    <name>TFORMLANG</name>
    <message>
        <source>Brak plików językowych.</source>
        <comment>Label_none.Caption</comment>
        <translation>Keine Sprachdateien.</translation>
    </message>
</context>
<context>
    <name>Teksty</name>
    <message>
        <source>Prz. %d</source>
        <comment>64893</comment>
        <translation>Taste %s</translation>
    </message>
    <message>
        <source>Brak uprawnień do portu (potrzebna grupa %s).</source>
        <comment>64885</comment>
        <translation>Keine Berechtigung für den Port (Gruppe %s nötig).</translation>
    </message>
    <message numerus="yes">
        <source>Dodano %n nowych pilotów.</source>
        <comment>64773</comment>
        <translation>
            <numerusform>%n neuer Handsender hinzugefügt.</numerusform>
            <numerusform>%n neue Handsender hinzugefügt (%s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Język programu</source>
        <comment>64817</comment>
        <translation>Programmsprache</translation>
    </message>
</context>
</TS>
