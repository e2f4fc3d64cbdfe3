#include "publication/ClientSMS.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/services/ListeObjetTriable.h"
#include "framework/base/Dictionnaire.h"
#include "platform/PosteHttp.h"
#include "platform/ReglagesSecurite.h"
#include "publication/ParametresSmtp.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace clientsms {

// Shared with the gateway; ours to choose.
constexpr uint16_t CleDepartSMS = 0x4B1D;
constexpr uint16_t MultiplicateurSMS = 0x6F3B;
constexpr uint16_t AjoutSMS = 0x2C59;

constexpr const char* CheminEnvoiSMS = "/4DACTION/WSMS_REQUETE_SMS";
constexpr const char* CheminMiseAJourSMS = "/4DACTION/WSMS_REQUETE_MAJ";
constexpr const char* CheminMiseAJourGlobaleSMS = "/4DACTION/WSMS_REQUETE_MAJGLOBALE";

constexpr uint32_t TrancheEnvoiSMS = 100;
constexpr uint32_t TrancheMiseAJourSMS = 50;
constexpr size_t LongueurMaxSMS = 160;
constexpr size_t TailleMaxReponseSMS = 1024 * 1024;
constexpr size_t LongueurMaxTelephoneSMS = 30;

std::string SautSMS()
{
    return "\r\n";
}

void SignalerSMS(const std::string& texte, const std::string& titre, int32_t genre = 3)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, genre);
}

void SignalerEchecSMS(const std::string& texte)
{
    SignalerSMS(texte, TraduireCle("GestionSMSErreurCommunication"), GenreMessage::Alerte);
}

// The first `n` characters of a UTF-8 text.
std::string DebutEnCaracteres(const std::string& texte, size_t n)
{
    size_t i = 0;
    for (size_t vus = 0; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80 && vus++ == n)
            break;
    return texte.substr(0, i);
}

template <class T>
bool LireEntierSMS(std::string_view texte, T& valeur)
{
    if (texte.empty())
        return false;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size();
}

// A decimal written with a dot, whatever the user's separators: digits, then optionally "." and digits.
bool LireCoutSMS(std::string_view texte, double& valeur)
{
    const size_t point = texte.find('.');
    const std::string_view entiere = texte.substr(0, point);
    const std::string_view decimale = point == std::string_view::npos ? std::string_view() : texte.substr(point + 1);
    auto chiffres = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (entiere.empty() || entiere.size() > 9 || !chiffres(entiere) || !chiffres(decimale) ||
        (point != std::string_view::npos && decimale.empty()) || decimale.size() > 9)
        return false;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur,
                                               std::chars_format::fixed);
    return erreur == std::errc() && fin == texte.data() + texte.size();
}

bool EstTelephoneSMS(std::string_view t)
{
    return t.size() <= LongueurMaxTelephoneSMS && std::all_of(t.begin(), t.end(), [](char c) {
               return (c >= '0' && c <= '9') || c == '+' || c == ' ' || c == '.' || c == '-' || c == '(' ||
                      c == ')';
           });
}

std::string RefusChampSMS(size_t rang, const char* champ)
{
    return TraduireCleFormat("GestionSMSEntreeRefusee", {static_cast<int32_t>(rang), std::string(champ)});
}

// One SMS element of a reply, or the line telling why it is left out.
std::optional<TypeLigneSMS> LireLigneSMS(TNoeudXML sms, size_t rang, std::vector<std::string>& refus)
{
    TypeLigneSMS ligne;
    ligne.SVSMID = sms.Attribut("SVSMID").value_or("");
    ligne.Telephone = sms.Attribut("TEL").value_or("");
    ligne.Erreur = sms.Attribut("ERREUR").value_or("");
    ligne.Texte = sms.Texte();
    const char* fautif = nullptr;
    if (!EstIdentifiantSMS(ligne.SVSMID))
        fautif = "SVSMID";
    else if (!EstTelephoneSMS(ligne.Telephone))
        fautif = "TEL";
    else if (!LireEntierSMS(sms.Attribut("STATUT").value_or(""), ligne.Statut))
        fautif = "STATUT";
    else if (!LireCoutSMS(sms.Attribut("COUT").value_or(""), ligne.Cout))
        fautif = "COUT";
    if (fautif != nullptr) {
        refus.push_back(RefusChampSMS(rang, fautif));
        return std::nullopt;
    }
    return ligne;
}

// The reply a closed or foreign exchange stands for: a document of that version accepting the request.
std::string ReponseSMSParDefaut(const char* version)
{
    return std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<WSMS VERSION=\"") + version +
           "\"><REPONSE>0</REPONSE></WSMS>\n";
}

std::string PremiereLigneEchecSMS(const std::string& url)
{
    // The global update's path first: the update's is its prefix.
    if (url.find(CheminMiseAJourGlobaleSMS) != std::string::npos)
        return TraduireCle("GestionSMSErreurMAJGlobaleSMS");
    if (url.find(CheminMiseAJourSMS) != std::string::npos)
        return TraduireCle("GestionSMSErreurMAJSMS");
    if (url.find(CheminEnvoiSMS) != std::string::npos)
        return TraduireCle("GestionSMSErreurEnvoiSMS");
    return {};
}

std::string DetailEchecSMS(const TResultatPost& r)
{
    switch (r.Issue) {
    case IssuePost::SansReponse: return TraduireCle("GestionSMSFermeeSansReponse");
    case IssuePost::DelaiDepasse: return TraduireCle("GestionSMSDelaiDepasse");
    case IssuePost::ReponseTropGrande: return TraduireCle("GestionSMSReponseTropGrande");
    case IssuePost::StatutHttp: return TraduireCleFormat("GestionSMSStatutHttp", {static_cast<int32_t>(r.StatutHttp)});
    default: return TraduireCleFormat("GestionSMSConnexionImpossible", {r.Erreur});
    }
}

// One gateway operation: the request document, then the reply read into it.
class TFicheSMS {
public:
    explicit TFicheSMS(TPasserelleSMS passerelle) : FPasserelle(std::move(passerelle)) {}

    void PreparerEntete(const TypeEnteteSMS& e)
    {
        FDocument = std::make_unique<TDocumentXML>();
        FDocument->SetVersion("1.0");
        FDocument->SetEncodage("ISO-8859-1");
        FRacine = FDocument->CreerDocumentElement("WSMS");
        FRacine.FixerAttribut("VERSION", "2.0");
        for (const auto& [nom, valeur] : {std::pair<const char*, const std::string&>{"CLIENT", e.CLIENT},
                                          {"ETABLISSEMENT", e.ETABLISSEMENT},
                                          {"PRODUIT", e.PRODUIT},
                                          {"VERSIONPRODUIT", e.VERSIONPRODUIT},
                                          {"SOUSVERSION", e.SOUSVERSION},
                                          {"RELEASE", e.RELEASE},
                                          {"SOUSRELEASE", e.SOUSRELEASE}})
            FRacine.FixerAttribut(nom, valeur);
        FReponse = TReponseSMSLue();
    }

    bool AjouterSMS(uint32_t premier, uint32_t nombre, TypeTabSMS& tab)
    {
        bool ajoute = false;
        for (uint32_t i = premier; i < premier + nombre; ++i) {
            TypeLigneSMS& l = tab[i - 1];
            if (!l.SVSMID.empty() && !l.Telephone.empty() && !l.Texte.empty()) {
                TNoeudXML sms = FRacine.AjouterFils("SMS");
                sms.FixerAttribut("SVSMID", l.SVSMID);
                sms.FixerAttribut("TEL", l.Telephone);
                sms.FixerTexte(DebutEnCaracteres(l.Texte, LongueurMaxSMS));
                l.Statut = StatutSMSEnvoye;
                l.Erreur.clear();
                ajoute = true;
            } else {
                l.Statut = StatutSMSRefuse;
                l.Erreur = l.SVSMID.empty() ? "ID manquant"
                           : l.Telephone.empty() ? "Numéro de téléphone manquant"
                                                 : "Message vide";
            }
        }
        return ajoute;
    }

    void AjouterMiseAJour(uint32_t premier, uint32_t nombre, const TypeTabSMS& tab)
    {
        TNoeudXML maj = FRacine.AjouterFils("MAJ");
        for (uint32_t i = premier; i < premier + nombre; ++i)
            if (!tab[i - 1].SVSMID.empty())
                maj.AjouterFils("SMS").FixerAttribut("SVSMID", tab[i - 1].SVSMID);
    }

    void AjouterMiseAJourGlobale(double debut, double fin)
    {
        TNoeudXML maj = FRacine.AjouterFils("MAJ_GLOBALE");
        maj.FixerAttribut("DATE_DEBUT", DateRequeteSMS(debut));
        maj.FixerAttribut("DATE_FIN", DateRequeteSMS(fin));
    }

    // Posts the document; false on a communication failure, already told.
    bool EnvoyerRequete(const char* chemin)
    {
        TRequetePost requete;
        requete.Url = FPasserelle.Adresse + chemin;
        requete.TypeContenu = "application/xml";
        requete.Accepte = "text/html, */*";
        requete.Corps = "xml=" + CoderRequeteSMS(FDocument->EnregistrerTexte());
        requete.Http10 = true;
        requete.DelaiConnexionSecondes = DelaisPasserelleSMS().Connexion;
        requete.DelaiTotalSecondes = DelaisPasserelleSMS().Total;
        requete.TailleMaxReponse = TailleMaxReponseSMS;
        requete.Pomper = CrochetsDuClientSMS().Pomper;
        TypeParametresSmtp parametres;
        LireParametresSmtp(parametres);
        if (parametres.UtiliserProxy) {
            requete.HoteProxy = parametres.NomProxy;
            requete.PortProxy = parametres.PortIpProxy;
        }
        const TResultatPost resultat = PosterHttp(requete);
        // A stop the user asked is no failure to tell.
        if (resultat.Issue == IssuePost::Interrompue)
            return false;
        if (resultat.Issue != IssuePost::Reponse) {
            SignalerEchecSMS(PremiereLigneEchecSMS(requete.Url) + SautSMS() +
                                        TraduireCleFormat("GestionSMSErreurVerifiez", {SautSMS(), SautSMS()}) +
                                        SautSMS() + SautSMS() + TraduireCle("GestionSMSDetailErreur") + SautSMS() +
                                        DetailEchecSMS(resultat));
            return false;
        }
        FReponse = LireReponseSMS(resultat.Corps);
        return true;
    }

    bool AnalyserReponse()
    {
        if (!FReponse.Document) {
            SignalerEchecSMS(TraduireCle("GestionSMSPasDeReponse") + SautSMS() +
                                        TraduireCle("GestionSMSContactezTarvesk"));
            return false;
        }
        if (FReponse.Version != "2.0") {
            SignalerEchecSMS(TraduireCle("GestionSMSVersionsDifferentes") + SautSMS() +
                                        TraduireCle("GestionSMSVeuillezMettreAJour"));
            return false;
        }
        const bool message = !FReponse.Message.empty();
        if (message)
            SignalerSMS(FReponse.Message, TraduireCle("GestionSMSInformation"));
        if (!FReponse.AvecReponse) {
            SignalerEchecSMS(TraduireCle("GestionSMSContactezTarvesk"));
            return false;
        }
        int32_t verdict = -1;
        if (!LireEntierSMS(FReponse.Reponse, verdict))
            verdict = -1;
        if (verdict == 0)
            return true;
        if (verdict != 4 || !message)
            SignalerEchecSMS(TraduireCleFormat("GestionSMSErreurInconnue", {FReponse.Reponse}));
        return false;
    }

    // Appends the reply's SMS after entry `position`; the entries refused are told in one box.
    void LireResultats(int32_t& position, TypeTabSMS& tab)
    {
        for (TypeLigneSMS& l : FReponse.Lignes) {
            if (position < 0 || static_cast<uint32_t>(position) >= NombreMaxSMS)
                break;
            if (tab.size() <= static_cast<size_t>(position))
                tab.resize(static_cast<size_t>(position) + 1);
            tab[static_cast<size_t>(position)] = std::move(l);
            ++position;
        }
        if (!FReponse.Refus.empty()) {
            std::string texte = TraduireCle("GestionSMSReponsesIgnorees");
            for (const std::string& r : FReponse.Refus)
                texte += SautSMS() + r;
            SignalerSMS(texte, TraduireCle("GestionSMSInformation"));
        }
    }

private:
    TPasserelleSMS FPasserelle;
    std::unique_ptr<TDocumentXML> FDocument;
    TNoeudXML FRacine;
    TReponseSMSLue FReponse;
};

// The gateway of the installation, or none after telling why.
std::optional<TPasserelleSMS> PasserelleSMSUtilisable()
{
    std::string refus;
    TPasserelleSMS p = LirePasserelleSMS(&refus);
    if (p.Adresse.empty()) {
        SignalerEchecSMS(refus.empty() ? TraduireCle("GestionSMSPasserelleAbsente") : refus);
        return std::nullopt;
    }
    return p;
}

} // namespace clientsms

using namespace clientsms;

// ---- scrambler -----------------------------------------------------------------------------------------------

std::string CoderMessageSMS(std::string_view texte, uint16_t cle)
{
    std::string r(texte.size(), '\0');
    uint16_t k = cle;
    for (size_t i = 0; i < texte.size(); ++i) {
        const auto s = static_cast<uint8_t>(static_cast<uint8_t>(texte[i]) ^ (k >> 8));
        r[i] = static_cast<char>(s);
        k = static_cast<uint16_t>((k + s) * MultiplicateurSMS + AjoutSMS);
    }
    return r;
}

std::string DecoderMessageSMS(std::string_view texte, uint16_t cle)
{
    std::string r(texte.size(), '\0');
    uint16_t k = cle;
    for (size_t i = 0; i < texte.size(); ++i) {
        const auto s = static_cast<uint8_t>(texte[i]);
        r[i] = static_cast<char>(s ^ (k >> 8));
        k = static_cast<uint16_t>((k + s) * MultiplicateurSMS + AjoutSMS);
    }
    return r;
}

std::string CoderRequeteSMS(std::string_view texte)
{
    return CoderMessageSMS(texte, CleDepartSMS);
}

std::string DecoderReponseSMS(std::string_view texte)
{
    return DecoderMessageSMS(texte, CleDepartSMS);
}

// ---- replies -------------------------------------------------------------------------------------------------

TReponseSMSLue LireReponseSMS(std::string_view corps)
{
    TReponseSMSLue lue;
    const bool prefixe = corps.starts_with("xml=");
    std::string texte = DecoderReponseSMS(corps.substr(std::min<size_t>(4, corps.size())));
    // Scrambled with other constants (a program of another version): a version mismatch, not a silence.
    if (prefixe && !texte.starts_with("<?xml"))
        texte = ReponseSMSParDefaut("0");
    if (texte.empty())
        return lue;
    TDocumentXML document;
    try {
        document.ChargerTexte(texte);
    } catch (const EXMLError&) {
        return lue;
    }
    const TNoeudXML racine = document.DocumentElement();
    if (!racine)
        return lue;
    lue.Document = true;
    lue.Version = racine.Attribut("VERSION").value_or("");
    size_t rang = 0;
    for (const TNoeudXML& fils : racine.Fils()) {
        if (!fils.EstElement())
            continue;
        const std::string nom = fils.Nom();
        if (nom == "REPONSE" && !lue.AvecReponse) {
            lue.AvecReponse = true;
            lue.Reponse = fils.Texte();
        } else if (nom == "MESSAGE" && lue.Message.empty())
            lue.Message = fils.Texte();
        else if (nom == "SMS" && lue.Lignes.size() < NombreMaxSMS)
            if (std::optional<TypeLigneSMS> l = LireLigneSMS(fils, ++rang, lue.Refus))
                lue.Lignes.push_back(std::move(*l));
    }
    return lue;
}

std::string DateRequeteSMS(double date)
{
    uint16_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(date, a, m, j);
    DecodeTime(date, h, n, s, ms);
    char texte[32];
    std::snprintf(texte, sizeof texte, "%04u-%02u-%02uT%02u:%02u:%02u", a, m, j, h, n, s);
    return texte;
}

// ---- operations ----------------------------------------------------------------------------------------------

bool EnvoyerSMS(const TypeEnteteSMS& entete, uint32_t& Nombre, TypeTabSMS& Tab, uint32_t* acceptes)
{
    if (acceptes != nullptr)
        *acceptes = 0;
    const uint32_t total = std::min<uint32_t>({Nombre, NombreMaxSMS, static_cast<uint32_t>(Tab.size())});
    if (total == 0) {
        SignalerSMS(TraduireCle("GestionSMSAucunSMSEnvoye"), "");
        return false;
    }
    std::optional<TPasserelleSMS> passerelle = PasserelleSMSUtilisable();
    if (!passerelle)
        return false;
    TFicheSMS fiche(std::move(*passerelle));
    bool verdict = true;
    for (uint32_t premier = 1; premier <= total && verdict; premier += TrancheEnvoiSMS) {
        const uint32_t nombre = std::min(TrancheEnvoiSMS, total - premier + 1);
        fiche.PreparerEntete(entete);
        if (fiche.AjouterSMS(premier, nombre, Tab))
            verdict = fiche.EnvoyerRequete(CheminEnvoiSMS) && fiche.AnalyserReponse();
        if (verdict && acceptes != nullptr)
            *acceptes = premier + nombre - 1;
    }
    return verdict;
}

bool MettreAJourSMS(const TypeEnteteSMS& entete, uint32_t& Nombre, TypeTabSMS& Tab, IPatience* patience,
                    bool* complet)
{
    if (complet != nullptr)
        *complet = false;
    TypeTabSMS reponses;
    int32_t nombreReponses = 0;
    const uint32_t total = std::min<uint32_t>({Nombre, NombreMaxSMS, static_cast<uint32_t>(Tab.size())});
    if (patience != nullptr) {
        patience->FixerValeurMax(total);
        patience->Afficher();
    }
    bool verdict = false;
    if (total == 0)
        SignalerSMS(TraduireCle("GestionSMSAucunSMSAMettreAJour"), "");
    else if (std::optional<TPasserelleSMS> passerelle = PasserelleSMSUtilisable()) {
        TFicheSMS fiche(std::move(*passerelle));
        verdict = true;
        for (uint32_t premier = 1; premier <= total && verdict; premier += TrancheMiseAJourSMS) {
            const uint32_t nombre = std::min(TrancheMiseAJourSMS, total - premier + 1);
            fiche.PreparerEntete(entete);
            fiche.AjouterMiseAJour(premier, nombre, Tab);
            verdict = fiche.EnvoyerRequete(CheminMiseAJourSMS) && fiche.AnalyserReponse();
            if (verdict)
                fiche.LireResultats(nombreReponses, reponses);
            if (verdict && complet != nullptr)
                *complet = premier + nombre > total;
            if (patience != nullptr) {
                patience->FixerValeur(std::min(premier + nombre, total));
                if (patience->Interrompu())
                    break;
            }
        }
    }
    if (Tab.size() < reponses.size())
        Tab.resize(reponses.size());
    std::move(reponses.begin(), reponses.begin() + nombreReponses, Tab.begin());
    Nombre = static_cast<uint32_t>(nombreReponses);
    if (patience != nullptr)
        patience->Masquer();
    return verdict;
}

bool MettreAJourGlobaleSMS(const TypeEnteteSMS& entete, int32_t& Position, TypeTabSMS& Tab, double DateDebut,
                           double DateFin)
{
    std::optional<TPasserelleSMS> passerelle = PasserelleSMSUtilisable();
    if (!passerelle)
        return false;
    TFicheSMS fiche(std::move(*passerelle));
    fiche.PreparerEntete(entete);
    fiche.AjouterMiseAJourGlobale(DateDebut, DateFin);
    if (!fiche.EnvoyerRequete(CheminMiseAJourGlobaleSMS) || !fiche.AnalyserReponse())
        return false;
    fiche.LireResultats(Position, Tab);
    return true;
}

// ---- identifiers and states ----------------------------------------------------------------------------------

std::string CreerIdentifiantSMS(uint32_t compteur)
{
    const double maintenant = Now();
    uint16_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(maintenant, a, m, j);
    DecodeTime(maintenant, h, n, s, ms);
    char texte[32];
    std::snprintf(texte, sizeof texte, "%02u%02u%02u%02u%02u%02u%03u", a % 100u, m, j, h, n, s, compteur % 1000u);
    return texte;
}

bool EstIdentifiantSMS(std::string_view identifiant)
{
    return identifiant.size() == 15 &&
           std::all_of(identifiant.begin(), identifiant.end(), [](char c) { return c >= '0' && c <= '9'; });
}

double DateDIdentifiantSMS(std::string_view identifiant)
{
    if (identifiant.size() < 12)
        return 0;
    int v[6] = {};
    for (int i = 0; i < 6; ++i)
        if (!LireEntierSMS(identifiant.substr(static_cast<size_t>(2 * i), 2), v[i]))
            return 0;
    // The hundred years around today.
    const int courante = YearOf(Now());
    int annee = courante - courante % 100 + v[0];
    if (annee > courante + 49)
        annee -= 100;
    else if (annee <= courante - 51)
        annee += 100;
    double date = 0, heure = 0;
    if (!TryEncodeDate(annee, v[1], v[2], date) || !TryEncodeTime(v[3], v[4], v[5], 0, heure))
        return 0;
    return date + heure;
}

std::string LibelleStatutSMS(int32_t statut, const std::string& erreur)
{
    if (statut == StatutSMSEnvoye)
        return erreur.empty() ? "Envoyé" : "Envoyé - " + erreur;
    if (statut == StatutSMSRecu)
        return "Reçu";
    if (!erreur.empty())
        return erreur;
    return "Erreur inconnue (Statut=" + std::to_string(statut) + ")";
}

// ---- the gateway's setting -----------------------------------------------------------------------------------

std::string AdressePasserelleSMSValide(std::string_view adresse)
{
    while (adresse.ends_with('/'))
        adresse.remove_suffix(1);
    const bool securise = adresse.starts_with("https://");
    if (!securise && !adresse.starts_with("http://"))
        return {};
    const std::string_view hotePort = adresse.substr(securise ? 8 : 7);
    std::string_view hote = hotePort;
    std::string_view port;
    if (hotePort.starts_with('[')) {
        const size_t fin = hotePort.find(']');
        if (fin == std::string_view::npos)
            return {};
        hote = hotePort.substr(0, fin + 1);
        port = hotePort.substr(fin + 1);
    } else if (const size_t deuxPoints = hotePort.find(':'); deuxPoints != std::string_view::npos) {
        hote = hotePort.substr(0, deuxPoints);
        port = hotePort.substr(deuxPoints);
    }
    if (!port.empty()) {
        uint16_t numero = 0;
        if (!port.starts_with(':') || !LireEntierSMS(port.substr(1), numero) || numero == 0)
            return {};
    }
    const bool boucle = hote == "127.0.0.1" || hote == "localhost" || hote == "[::1]";
    const bool nomSimple = !hote.empty() && std::all_of(hote.begin(), hote.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
    // Plain HTTP carries the customer number and minors' phone numbers: the loopback alone (tests) may.
    if ((!nomSimple && !boucle) || (!securise && !boucle))
        return {};
    return std::string(adresse);
}

TPasserelleSMS LirePasserelleSMS(std::string* refus)
{
    std::vector<std::filesystem::path> endommages;
    std::map<std::string, std::string> reglages = LireReglagesSecurite("passerelle-sms.txt", &endommages);
    if (refus != nullptr && !endommages.empty())
        *refus = TraduireCleFormat("GestionSMSPasserelleEndommagee", {endommages.front().string()});
    TPasserelleSMS p;
    const std::string& adresse = reglages["adresse"];
    p.Adresse = AdressePasserelleSMSValide(adresse);
    if (p.Adresse.empty() && !adresse.empty() && refus != nullptr)
        *refus = TraduireCleFormat("GestionSMSPasserelleRefusee", {adresse});
    p.Client = reglages["client"];
    return p;
}

TDelaisSMS& DelaisPasserelleSMS()
{
    static TDelaisSMS delais;
    return delais;
}

CrochetsClientSMS& CrochetsDuClientSMS()
{
    static CrochetsClientSMS crochets;
    return crochets;
}
