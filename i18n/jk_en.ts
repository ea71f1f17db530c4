<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>NandWindow</name>
    <message>
        <source>Tři vstupy</source>
        <translation>Three inputs</translation>
    </message>
    <message>
        <source>Hradlo NAND</source>
        <translation>NAND gate</translation>
    </message>
    <message>
        <source>Vstup %1: stiskem se změní mezi 0 a 1</source>
        <translation>Input %1: press to switch between 0 and 1</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Input %1</translation>
    </message>
</context>
</TS>
