#!/usr/bin/python3
# Reads a mail as the server received it with Python's own MIME reader and prints what the tests compare,
# one line a field, tab-separated: the decoded From and Subject, then every part (and every part of an attached
# MHTML document) with its type, Content-ID, file name and its decoded bytes in base64.
import base64
import email
import email.header
import email.policy
import sys


def entete(message, nom):
    valeur = message.get(nom, "")
    return str(email.header.make_header(email.header.decode_header(valeur))) if valeur else ""


def parties(message, prefixe):
    for partie in message.walk():
        if partie.is_multipart():
            print("\t".join([prefixe + "MULTIPART", partie.get_content_type(), partie.get_param("type") or ""]))
            continue
        octets = partie.get_payload(decode=True) or b""
        print("\t".join([prefixe + "PARTIE", partie.get_content_type(), partie.get("Content-ID", ""),
                         partie.get_filename() or "", base64.b64encode(octets).decode("ascii")]))
        if partie.get_content_type() == "text/mhtml":
            parties(email.message_from_bytes(octets, policy=email.policy.compat32), "MHTML-")


with open(sys.argv[1], "rb") as f:
    message = email.message_from_bytes(f.read(), policy=email.policy.compat32)
print("FROM\t" + entete(message, "From"))
print("SUBJECT\t" + entete(message, "Subject"))
parties(message, "")
