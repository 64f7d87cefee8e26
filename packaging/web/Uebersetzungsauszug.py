#!/usr/bin/env python3
"""Qt's German texts for the browser build, without those of the classes
that the browser build does not contain (networking, SQL drivers, printing,
the dialogs that Qt is built without, other platforms) or whose texts no
window shows (regular expression and XML errors): about a third of the file.

    Uebersetzungsauszug.py <qtbase_de.qm> <output.qm>

A .qm file is a table of hashes of the source texts, each pointing to a
message that carries its context; the messages of the contexts below are
left out and the table points to the rest. Every other context is kept,
so a class that is present keeps all its texts.
"""
import re
import struct
import sys

MAGIE = bytes.fromhex("3CB86418CAEF9C95CD211CBF60A1BDDD")
HASHES, MELDUNGEN = 0x42, 0x69
ENDE, KONTEXT, OHNE_LAENGE = 1, 7, (5, 9)

FORT = re.compile(r"""(
    QSslSocket | QSslDiffieHellmanParameter | QDtls.* | QNativeSocketEngine | QSocks5SocketEngine
  | QHttp.* | QNetwork.* | QHostInfo.* | QDnsLookup.* | QAbstractSocket | QUdpSocket | QTcpServer
  | QSctpSocket | QLocalSocket | QLocalServer
  | QIBase.* | QODBC.* | QMYSQL.* | QPSQL.* | QSQLite.* | QOCI.* | QDB2.* | QMimerSQL.*
  | QPrint.* | QPageSetupWidget | QCups.* | Print\ Device\ .*
  | QCocoa.* | MAC_APPLICATION_MENU | QAndroidPlatformTheme | QGnomeTheme | QWindowsDirect2DIntegration
  | QAxSelect | QDBusTrayIcon | quiaccessibilityelement | QSpiAccessibleBridge
  | QFileDialog | QFileSystemModel | QAbstractFileIconProvider | QColorDialog | QFontDialog
  | QErrorMessage | QWizard | QInputDialog | QProgressDialog | QMdiArea | QMdiSubWindow | QDockWidget
  | QUndoGroup | QUndoStack | QUndoModel | QKeySequenceEdit
  | QRegularExpression | QXmlStream | QDomParser | QProcess | QSharedMemory | QSystemSemaphore
  | QTgaFile | Assets::.*
)""", re.X)


def bloecke(daten):
    if daten[:16] != MAGIE:
        sys.exit("keine Qt-Übersetzung")
    ort = 16
    while ort < len(daten):
        laenge = struct.unpack(">I", daten[ort + 1:ort + 5])[0]
        yield daten[ort], daten[ort + 5:ort + 5 + laenge]
        ort += 5 + laenge


def meldung(meldungen, ort):
    """The end of the message at ort, and its context."""
    kontext = b""
    while True:
        tag = meldungen[ort]
        ort += 1
        if tag == ENDE:
            return ort, kontext
        if tag in OHNE_LAENGE:
            continue
        laenge = struct.unpack(">I", meldungen[ort:ort + 4])[0]
        ort += 4
        if laenge == 0xFFFFFFFF:
            laenge = 0
        if tag == KONTEXT:
            kontext = meldungen[ort:ort + laenge]
        ort += laenge


def auszug(daten):
    teile = list(bloecke(daten))
    alle = dict(teile)
    meldungen, hashes = alle[MELDUNGEN], alle[HASHES]
    neue_meldungen, neue_hashes, neuer_ort = bytearray(), bytearray(), {}
    for i in range(0, len(hashes), 8):
        wert, ort = struct.unpack(">II", hashes[i:i + 8])
        ende, kontext = meldung(meldungen, ort)
        if FORT.fullmatch(kontext.decode()):
            continue
        if ort not in neuer_ort:
            neuer_ort[ort] = len(neue_meldungen)
            neue_meldungen += meldungen[ort:ende]
        neue_hashes += struct.pack(">II", wert, neuer_ort[ort])
    aus = bytearray(MAGIE)
    for tag, inhalt in teile:
        inhalt = {MELDUNGEN: neue_meldungen, HASHES: neue_hashes}.get(tag, inhalt)
        aus += bytes([tag]) + struct.pack(">I", len(inhalt)) + inhalt
    return bytes(aus)


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as ein:
        daten = ein.read()
    with open(sys.argv[2], "wb") as aus:
        aus.write(auszug(daten))
