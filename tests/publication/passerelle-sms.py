#!/usr/bin/python3
# The SMS gateway of the tests, on the loopback: it unscrambles each request (same scrambler and constants as
# the program), keeps it in the folder given (requete-NNN.xml, and "NNN<TAB>path" in requetes.txt), and
# answers from the script the test wrote (script.json: a list of replies consumed in order), else by itself:
# a send is accepted and its SMS remembered, an update answers each SMS asked (received, cost 0.0015), a
# global update every SMS remembered. The port it listens on is written to the file "port".
#
# A scripted reply is an object with one of: "xml" (a document, scrambled behind "xml="), "brut" (the body as
# given, Latin-1), "remplissage" (that many bytes of "A" behind "xml="), "fermer" (the connection closed after
# reading), "silence" (seconds to wait, then closed), "statut" (an HTTP status without body).
import json
import os
import sys
import threading
import time
import xml.etree.ElementTree as ET
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

CLE, MULTIPLICATEUR, AJOUT = 0x4B1D, 0x6F3B, 0x2C59

DOSSIER = sys.argv[1]
VERROU = threading.Lock()
ETAT = {"numero": 0, "consommees": 0, "connus": {}}


def coder(octets):
    k, sortie = CLE, bytearray()
    for o in octets:
        s = o ^ (k >> 8)
        sortie.append(s)
        k = ((k + s) * MULTIPLICATEUR + AJOUT) & 0xFFFF
    return bytes(sortie)


def decoder(octets):
    k, sortie = CLE, bytearray()
    for s in octets:
        sortie.append(s ^ (k >> 8))
        k = ((k + s) * MULTIPLICATEUR + AJOUT) & 0xFFFF
    return bytes(sortie)


def document(corps):
    return ('<?xml version="1.0" encoding="ISO-8859-1"?>\n<WSMS VERSION="2.0">' + corps + "</WSMS>\n")


def echapper(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


def ligne_sms(identifiant):
    tel, texte = ETAT["connus"].get(identifiant, ("", ""))
    return ('<SMS SVSMID="%s" TEL="%s" STATUT="0" ERREUR="" COUT="0.0015">%s</SMS>'
            % (echapper(identifiant), echapper(tel), echapper(texte)))


def reponse_automatique(chemin, requete):
    racine = ET.fromstring(requete)
    if chemin.endswith("WSMS_REQUETE_SMS"):
        for sms in racine.findall("SMS"):
            ETAT["connus"][sms.get("SVSMID")] = (sms.get("TEL"), sms.text or "")
        return document("<REPONSE>0</REPONSE>")
    if chemin.endswith("WSMS_REQUETE_MAJ"):
        ids = [s.get("SVSMID") for s in racine.findall("MAJ/SMS")]
    else:
        ids = list(ETAT["connus"])
    return document("<REPONSE>0</REPONSE>" + "".join(ligne_sms(i) for i in ids))


def prochaine_reponse():
    try:
        with open(os.path.join(DOSSIER, "script.json"), encoding="utf-8") as f:
            script = json.load(f)
    except FileNotFoundError:
        script = []
    if ETAT["consommees"] < len(script):
        ETAT["consommees"] += 1
        return script[ETAT["consommees"] - 1]
    return {}


class Passerelle(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_POST(self):
        corps = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        with VERROU:
            ETAT["numero"] += 1
            numero = ETAT["numero"]
            requete = decoder(corps[4:]) if corps.startswith(b"xml=") else b""
            with open(os.path.join(DOSSIER, "requete-%03d.xml" % numero), "wb") as f:
                f.write(requete)
            with open(os.path.join(DOSSIER, "requetes.txt"), "a", encoding="utf-8") as f:
                f.write("%03d\t%s\t%s\n" % (numero, self.path, self.headers.get("Content-Type", "")))
            script = prochaine_reponse()
            if not corps.startswith(b"xml="):
                script = {"statut": 400}
            elif not script:
                reponse = reponse_automatique(self.path, requete)
                script = {"xml": reponse}
        if "fermer" in script:
            self.close_connection = True
            return
        if "silence" in script:
            time.sleep(script["silence"])
            self.close_connection = True
            return
        if "statut" in script:
            self.send_response(script["statut"])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if "xml" in script:
            sortie = b"xml=" + coder(script["xml"].encode("iso-8859-1", "xmlcharrefreplace"))
        elif "remplissage" in script:
            sortie = b"xml=" + b"A" * script["remplissage"]
        else:
            sortie = script["brut"].encode("iso-8859-1")
        try:
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(sortie)))
            self.end_headers()
            self.wfile.write(sortie)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client stopped reading (a reply over its bound)


serveur = ThreadingHTTPServer(("127.0.0.1", 0), Passerelle)
serveur.daemon_threads = True
with open(os.path.join(DOSSIER, "port.tmp"), "w") as f:
    f.write(str(serveur.server_address[1]))
os.rename(os.path.join(DOSSIER, "port.tmp"), os.path.join(DOSSIER, "port"))
serveur.serve_forever()
