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
        <source>Odczytano z pliku %d pilotow.</source>
        <comment>64772</comment>
        <translation>%s Handsender gelesen.</translation>
    </message>
    <message>
        <source>Dodano %d nowych pilotów.</source>
        <comment>64773</comment>
        <translation>%d neue Handsender hinzugefügt.</translation>
    </message>
    <message>
        <source>Język programu</source>
        <comment>64817</comment>
        <translation>Programmsprache</translation>
    </message>
</context>
</TS>
