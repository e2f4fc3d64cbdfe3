#pragma once

#include <cstdint>
#include <functional>
#include <string>

// One HTTP POST over libcurl, for the clients of web services (the SMS gateway): the body sent whole, the reply
// read whole within a bound, certificates always checked, time limits on the connection and the whole transfer;
// the wait pumps the caller's routine, which may end it.

struct TRequetePost {
    std::string Url;           // "https://..." (or "http://" where the caller allows it)
    std::string TypeContenu;   // the "Content-Type" header
    std::string Accepte;       // the "Accept" header, none when empty
    std::string Corps;
    std::string HoteProxy;     // empty: no proxy
    uint16_t PortProxy = 0;
    long DelaiConnexionSecondes = 15;
    long DelaiTotalSecondes = 60;
    size_t TailleMaxReponse = 1024 * 1024;
    bool Http10 = false;
    // Called while the transfer waits; true ends it.
    std::function<bool()> Pomper;
};

enum class IssuePost : uint8_t {
    Reponse = 0,      // a reply with a 2xx status
    StatutHttp,       // a reply with another status
    SansReponse,      // the server closed the connection without a reply
    DelaiDepasse,
    ReponseTropGrande,
    Interrompue,      // the caller's routine asked to stop
    Echec,            // no connection, a broken transfer, a certificate refused
};

struct TResultatPost {
    IssuePost Issue = IssuePost::Echec;
    long StatutHttp = 0;
    std::string Corps;
    std::string Erreur; // the library's words
};

TResultatPost PosterHttp(const TRequetePost& requete);
