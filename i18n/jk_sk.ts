<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="cs">
<context>
    <name>NandWindow</name>
    <message>
        <source>Tři vstupy</source>
        <translation>Tri vstupy</translation>
    </message>
    <message>
        <source>Hradlo NAND</source>
        <translation>Hradlo NAND</translation>
    </message>
    <message>
        <source>Vstup %1: stiskem se změní mezi 0 a 1</source>
        <translation>Vstup %1: stlačením sa zmení medzi 0 a 1</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Vstup %1</translation>
    </message>
</context>
</TS>
