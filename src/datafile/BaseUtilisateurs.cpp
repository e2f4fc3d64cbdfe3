#include "datafile/BaseUtilisateurs.h"
#include "framework/base/Octets.h"

#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/files/Codage.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Installation.h"
#include "platform/LectureBornee.h"
#include "platform/PasswordHash.h"
#include "framework/base/Streams.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace {

Utilisateur* GUtilisateurs = nullptr;
GroupeUtilisateurs* GGroupes = nullptr;
ProfilServeur* GProfils = nullptr;
AffectationUtilisateur* GAffectations = nullptr;
uint32_t GCompteurUtilisateurs = 0;
uint32_t GCompteurGroupes = 0;
std::string GNomGroupeAdministration;
std::string GMotDePasseInitial;
std::optional<std::string> GMotDePasseParDefaut;
bool GSupprimerUtilisateursSansAffectation = false;

template <class R>
struct Abonne {
    R Routine;
    void* Donnee;
};
std::vector<Abonne<TypeNotifierChangementUtilisateurs>> GAbonnesUtilisateurs;
std::vector<Abonne<TypeNotifierChangementGroupesUtilisateurs>> GAbonnesGroupes;
std::vector<Abonne<TypeNotifierChangementAffectationsUtilisateurs>> GAbonnesAffectations;
std::vector<Abonne<TypeNotifierChangementProfilsServeurs>> GAbonnesProfils;

// Seeks the work record's key: true only on an equal key.
bool Trouver(void* table, int32_t index)
{
    XiChercher(table, index);
    return XiResultat == 1;
}

const char* const CodeSuperviseur = "SPR";
const char* const CodeInvite = "INV";

void NotifierUtilisateur(TypeGenreModif genre, uint32_t ident, Utilisateur* u)
{
    for (auto a : GAbonnesUtilisateurs)
        a.Routine(a.Donnee, genre, ident, u);
}
void NotifierGroupe(TypeGenreModif genre, uint32_t ident, GroupeUtilisateurs* g)
{
    for (auto a : GAbonnesGroupes)
        a.Routine(a.Donnee, genre, ident, g);
}
void NotifierProfil(TypeGenreModif genre, uint32_t ident, ProfilServeur* p)
{
    for (auto a : GAbonnesProfils)
        a.Routine(a.Donnee, genre, ident, p);
}
void NotifierAffectation(TypeGenreModif genre, uint32_t ident, AffectationUtilisateur* a)
{
    for (auto s : GAbonnesAffectations)
        s.Routine(s.Donnee, genre, ident, a);
}

// Short strings in text order, case ignored (the codes of users).
int32_t ComparerChainesCourtesSansCasse(const void* a, const void* b, uint32_t)
{
    auto pa = static_cast<const uint8_t*>(a);
    auto pb = static_cast<const uint8_t*>(b);
    auto haut = [](uint8_t c) { return (c >= 'a' && c <= 'z') ? uint8_t(c - 32) : c; };
    size_t n = std::min(pa[0], pb[0]);
    for (size_t i = 1; i <= n; ++i) {
        uint8_t x = haut(pa[i]), y = haut(pb[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return pa[0] == pb[0] ? 0 : (pa[0] < pb[0] ? -1 : 1);
}

std::string CodeCourant()
{
    return GUtilisateurs != nullptr ? LireChaineCourte(GUtilisateurs->Code) : std::string();
}

using octets::GetU32;
using octets::PutU32;
bool LireU32(TStream& flux, uint32_t& v)
{
    uint8_t b[4];
    if (flux.Read(b, 4) != 4)
        return false;
    v = GetU32(b);
    return true;
}
void EcrireU32(TStream& flux, uint32_t v)
{
    uint8_t b[4];
    PutU32(b, v);
    flux.WriteBuffer(b, 4);
}

// A short string field copied from stored bytes, its length byte clamped to the field.
void CopierChaineCourte(uint8_t* champ, const uint8_t* source, size_t largeur)
{
    std::memcpy(champ, source, largeur + 1);
    if (champ[0] > largeur)
        champ[0] = uint8_t(largeur);
}

std::string* NouveauMotDePasse(std::string_view clair)
{
    return new std::string(clair.empty() ? std::string() : HashPassword(clair));
}

// The hash of a password held in the older 16-byte coded form; none for an all-zero field.
std::string* MotDePasseDepuisCode(const uint8_t* octets)
{
    std::string code = TCustomCodage::CodeBrutEnTexte(octets, 16);
    if (code.empty())
        return new std::string();
    return NouveauMotDePasse(TCustomCodage::Decoder(code));
}

void SupprimerAffectationsOu(uint32_t AffectationUtilisateur::*champ, uint32_t ident)
{
    if (GAffectations == nullptr)
        return;
    for (bool encore = true; encore;) {
        encore = false;
        if (XiPremier(GAffectations, 0)) {
            do {
                if (GAffectations->*champ == ident) {
                    SupprimerAffectation(false);
                    encore = true;
                    break;
                }
            } while (XiSuivant(GAffectations, 0));
        }
    }
}

template <class T, class N>
void ViderAvecNotification(T* table, N notifier)
{
    if (table == nullptr)
        return;
    while (XiPremier(table, 0)) {
        uint32_t ident = table->Ident;
        if (!XiSupprimer(table))
            break;
        notifier(ident);
    }
}

} // namespace

std::string LireChaineCourte(const uint8_t* champ)
{
    return Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(champ + 1), champ[0]));
}

void EcrireChaineCourte(uint8_t* champ, size_t largeur, std::string_view utf8)
{
    std::string s = Utf8VersWindows1252(utf8);
    if (s.size() > largeur)
        s.resize(largeur);
    std::memset(champ, 0, largeur + 1);
    champ[0] = uint8_t(s.size());
    std::memcpy(champ + 1, s.data(), s.size());
}

std::string MotDePasseDuTexte(std::string_view texte)
{
    std::string_view ligne = texte.substr(0, texte.find('\n'));
    while (!ligne.empty() && ligne.back() == '\r')
        ligne.remove_suffix(1);
    return std::string(ligne);
}

const std::string& MotDePasseParDefautTexte()
{
    if (!GMotDePasseParDefaut) {
        auto lire = [](const std::filesystem::path& chemin) {
            const std::optional<std::string> texte = LireFichierBorne(chemin, TailleMaxReglageSecurite);
            return texte ? MotDePasseDuTexte(*texte) : std::string();
        };
        std::string texte = lire(DossierConfigurationUtilisateur() / "mot-de-passe-initial.txt");
        if (texte.empty())
            texte = lire(DossierDonneesInstallation() / "securite" / "mot-de-passe-initial.txt");
        if (texte.empty())
            throw Exception(TraduireCle("UtilisateursMotDePasseInitialIntrouvable"));
        GMotDePasseParDefaut = texte;
    }
    return *GMotDePasseParDefaut;
}

void FixerMotDePasseParDefautTexte(std::string_view clair)
{
    if (clair.empty())
        GMotDePasseParDefaut.reset();
    else
        GMotDePasseParDefaut = std::string(clair);
}

void FixerMotDePasseInitial(std::string_view clair)
{
    GMotDePasseInitial = std::string(clair);
}

CrochetsUtilisateurs& CrochetsDesUtilisateurs()
{
    static CrochetsUtilisateurs crochets;
    return crochets;
}

void AbonnerUtilisateurs(TypeNotifierChangementUtilisateurs routine, void* donnee)
{
    GAbonnesUtilisateurs.push_back({routine, donnee});
}
void AbonnerGroupes(TypeNotifierChangementGroupesUtilisateurs routine, void* donnee)
{
    GAbonnesGroupes.push_back({routine, donnee});
}
void AbonnerAffectations(TypeNotifierChangementAffectationsUtilisateurs routine, void* donnee)
{
    GAbonnesAffectations.push_back({routine, donnee});
}
void AbonnerProfils(TypeNotifierChangementProfilsServeurs routine, void* donnee)
{
    GAbonnesProfils.push_back({routine, donnee});
}

Utilisateur* TableUtilisateurs() { return GUtilisateurs; }
GroupeUtilisateurs* TableGroupes() { return GGroupes; }
ProfilServeur* TableProfils() { return GProfils; }
AffectationUtilisateur* TableAffectations() { return GAffectations; }
uint32_t CompteurUtilisateurs() { return GCompteurUtilisateurs; }
uint32_t CompteurGroupes() { return GCompteurGroupes; }
const std::string& NomGroupeAdministration()
{
    // Read once the texts are there: the module starts before the language module is loaded.
    if (GNomGroupeAdministration.empty())
        GNomGroupeAdministration = TraduireCle("GroupeUtilisateursAdministration");
    return GNomGroupeAdministration;
}

void CreerTableUtilisateurs()
{
    LibererTableUtilisateurs();
    XiCreerTable(GUtilisateurs, 0, sizeof(Utilisateur), 5);
    auto* u = GUtilisateurs;
    XiDefinirIndex(u, 1, 1, true);
    XiDefinirCle(u, 1, 1, &u->Ident, 4, ComparerCardinaux);
    XiDefinirIndex(u, 2, 1, true);
    XiDefinirCle(u, 2, 1, u->Code, sizeof u->Code, ComparerChainesCourtesSansCasse);
    XiDefinirIndex(u, 3, 1, false);
    XiDefinirCle(u, 3, 1, u->Nom, sizeof u->Nom, ComparerChainesCourtes);
    XiDefinirIndex(u, 4, 1, false);
    XiDefinirCle(u, 4, 1, u->InfoComplementaire, sizeof u->InfoComplementaire, ComparerChainesCourtes);
    XiDefinirIndex(u, 5, 1, true);
    XiDefinirCle(u, 5, 1, u->Identifiant, sizeof u->Identifiant, ComparerChainesCourtes);
}

void CreerTableGroupes()
{
    LibererTableGroupes();
    XiCreerTable(GGroupes, 0, sizeof(GroupeUtilisateurs), 3);
    auto* g = GGroupes;
    XiDefinirIndex(g, 1, 1, true);
    XiDefinirCle(g, 1, 1, g->Nom, sizeof g->Nom, ComparerChainesCourtes);
    XiDefinirIndex(g, 2, 1, false);
    XiDefinirCle(g, 2, 1, &g->Niveau, 1, ComparerOctet);
    XiDefinirIndex(g, 3, 1, true);
    XiDefinirCle(g, 3, 1, &g->Ident, 4, ComparerCardinaux);
}

void CreerTableProfils()
{
    LibererTableProfils();
    XiCreerTable(GProfils, 0, sizeof(ProfilServeur), 4);
    auto* p = GProfils;
    XiDefinirIndex(p, 1, 1, true);
    XiDefinirCle(p, 1, 1, p->Nom, sizeof p->Nom, ComparerChainesCourtes);
    XiDefinirIndex(p, 2, 1, true);
    XiDefinirCle(p, 2, 1, &p->Ident, 4, ComparerCardinaux);
    XiDefinirIndex(p, 3, 1, true);
    XiDefinirCle(p, 3, 1, p->Nom2, sizeof p->Nom2, ComparerChainesCourtes);
    XiDefinirIndex(p, 4, 2, false);
    XiDefinirCle(p, 4, 1, &p->Cle2, 1, ComparerOctet);
    XiDefinirCle(p, 4, 2, &p->Cle1, 1, ComparerOctet);
}

void CreerTableAffectations()
{
    LibererTableAffectations();
    XiCreerTable(GAffectations, 0, sizeof(AffectationUtilisateur), 4);
    auto* a = GAffectations;
    XiDefinirIndex(a, 1, 1, true);
    XiDefinirCle(a, 1, 1, &a->Ident, 4, ComparerCardinaux);
    XiDefinirIndex(a, 2, 2, true);
    XiDefinirCle(a, 2, 1, &a->Profil, 4, ComparerCardinaux);
    XiDefinirCle(a, 2, 2, &a->Utilisateur, 4, ComparerCardinaux);
    XiDefinirIndex(a, 3, 1, false);
    XiDefinirCle(a, 3, 1, &a->Groupe, 4, ComparerCardinaux);
    XiDefinirIndex(a, 4, 1, false);
    XiDefinirCle(a, 4, 1, &a->Utilisateur, 4, ComparerCardinaux);
}

void LibererTableUtilisateurs()
{
    if (GUtilisateurs == nullptr)
        return;
    while (XiPremier(GUtilisateurs, 0))
        if (!SupprimerUtilisateur(false))
            break;
    XiDetruireTable(GUtilisateurs);
    GUtilisateurs = nullptr;
}

void LibererTableGroupes()
{
    if (GGroupes == nullptr)
        return;
    while (XiPremier(GGroupes, 0))
        if (!SupprimerGroupe(false))
            break;
    XiDetruireTable(GGroupes);
    GGroupes = nullptr;
}

void LibererTableProfils()
{
    ViderAvecNotification(GProfils, [](uint32_t ident) { NotifierProfil(GM_Suppression, ident, nullptr); });
    XiDetruireTable(GProfils);
    GProfils = nullptr;
}

void LibererTableAffectations()
{
    ViderAvecNotification(GAffectations,
                          [](uint32_t ident) { NotifierAffectation(GM_Suppression, ident, nullptr); });
    XiDetruireTable(GAffectations);
    GAffectations = nullptr;
}

void InitialiserBaseUtilisateurs()
{
    GMotDePasseInitial.clear();
    GCompteurUtilisateurs = 0;
    CreerTableUtilisateurs();
    GCompteurGroupes = 0;
    CreerTableGroupes();
    GNomGroupeAdministration.clear();
    CreerTableProfils();
    GSupprimerUtilisateursSansAffectation = false;
    CreerTableAffectations();
}

void FinaliserBaseUtilisateurs()
{
    LibererTableAffectations();
    LibererTableProfils();
    LibererTableUtilisateurs();
    LibererTableGroupes();
    GAbonnesUtilisateurs.clear();
    GAbonnesGroupes.clear();
    GAbonnesAffectations.clear();
    GAbonnesProfils.clear();
    GNomGroupeAdministration.clear();
    GMotDePasseInitial.clear();
}

void InscrireBaseUtilisateurs()
{
    // The tables stand from the start, so that a user, a group or a profile can be made before any users
    // block was read; they go with the program.
    InitialiserBaseUtilisateurs();
    InscrireClasseFinalisable(FinaliserBaseUtilisateurs);
}

// ---- Users

bool CreerUtilisateurPredefini(std::string_view code)
{
    Utilisateur& u = *GUtilisateurs;
    std::memset(&u, 0, sizeof u);
    u.Ident = GCompteurUtilisateurs + 1;
    EcrireChaineCourte(u.Code, 3, code.substr(0, 3));
    EcrireChaineCourte(u.Identifiant, 30, code.substr(0, 3));
    u.Superviseur = code == CodeSuperviseur ? 1 : 0;
    u.Indicateur = 1;
    u.MotDePasse = NouveauMotDePasse(MotDePasseParDefautTexte());
    if (!XiAjouter(GUtilisateurs)) {
        delete u.MotDePasse;
        u.MotDePasse = nullptr;
        return false;
    }
    ++GCompteurUtilisateurs;
    NotifierUtilisateur(GM_Creation, u.Ident, &u);
    return true;
}

void CreerUtilisateursPredefinis(bool drapeau)
{
    const std::string& initial = GMotDePasseInitial.empty() ? MotDePasseParDefautTexte() : GMotDePasseInitial;
    auto completer = [&](const char* cleNom, bool admin) {
        Utilisateur u = *GUtilisateurs;
        EcrireChaineCourte(u.Nom, 32, TraduireCle(cleNom));
        // The record already holds the default password; hash again only for another one.
        u.MotDePasse = initial == MotDePasseParDefautTexte() ? nullptr : NouveauMotDePasse(initial);
        if (admin)
            u.Administrateur = 1;
        ModifierUtilisateur(u);
        delete u.MotDePasse;
    };
    if (CreerUtilisateurPredefini(CodeSuperviseur))
        completer("UtilisateurSupConstSuperviseur", true);
    if (CreerUtilisateurPredefini(CodeInvite))
        completer("UtilisateurIn", false);
    if (const auto& apres = CrochetsDesUtilisateurs().ApresUtilisateursPredefinis)
        apres(drapeau);
}

bool ModifierUtilisateur(const Utilisateur& article)
{
    Utilisateur donne = article;
    GUtilisateurs->Ident = donne.Ident;
    if (!Trouver(GUtilisateurs, 1))
        return false;
    Utilisateur& u = *GUtilisateurs;
    std::memcpy(u.Nom, donne.Nom, sizeof u.Nom);
    std::memcpy(u.Code, donne.Code, sizeof u.Code);
    EcrireChaineCourte(u.Identifiant, 30, LireChaineCourte(donne.Code));
    // The hash is taken over only when it differs; the record keeps owning its own copy.
    if (donne.MotDePasse != nullptr && donne.MotDePasse != u.MotDePasse &&
        (u.MotDePasse == nullptr || *u.MotDePasse != *donne.MotDePasse)) {
        if (u.MotDePasse == nullptr)
            u.MotDePasse = new std::string(*donne.MotDePasse);
        else
            *u.MotDePasse = *donne.MotDePasse;
    }
    u.Superviseur = donne.Superviseur;
    std::memcpy(u.InfoComplementaire, donne.InfoComplementaire, sizeof u.InfoComplementaire);
    std::string code = LireChaineCourte(u.Code);
    if (donne.Administrateur != 0 || code == CodeSuperviseur)
        u.Administrateur = 1;
    else {
        u.Administrateur = 0;
        if (AdministrateurDUnProfil())
            u.Administrateur = 1;
    }
    u.Indicateur = donne.Indicateur;
    if (!XiModifier(GUtilisateurs))
        return false;
    NotifierUtilisateur(GM_Modification, u.Ident, &u);
    return true;
}

bool SupprimerUtilisateur(bool drapeau)
{
    (void)drapeau;
    Utilisateur u = *GUtilisateurs;
    if (!XiSupprimer(GUtilisateurs))
        return false;
    delete u.MotDePasse;
    SupprimerAffectationsOu(&AffectationUtilisateur::Utilisateur, u.Ident);
    NotifierUtilisateur(GM_Suppression, u.Ident, nullptr);
    return true;
}

void SupprimerUtilisateurs(bool garderSuperviseur)
{
    std::vector<uint32_t> idents;
    if (XiPremier(GUtilisateurs, 0)) {
        do {
            if (!(garderSuperviseur && LireChaineCourte(GUtilisateurs->Code) == CodeSuperviseur))
                idents.push_back(GUtilisateurs->Ident);
        } while (XiSuivant(GUtilisateurs, 0));
    }
    for (uint32_t ident : idents)
        if (ChercherUtilisateurDIdent(ident))
            SupprimerUtilisateur(false);
}

bool ChercherUtilisateurDIdent(uint32_t ident)
{
    if (GUtilisateurs == nullptr)
        return false;
    GUtilisateurs->Ident = ident;
    return Trouver(GUtilisateurs, 1);
}

bool ChercherUtilisateurDeCode(std::string_view code)
{
    if (GUtilisateurs == nullptr)
        return false;
    EcrireChaineCourte(GUtilisateurs->Code, 3, code.substr(0, std::min<size_t>(code.size(), 3)));
    return Trouver(GUtilisateurs, 2);
}

bool PourChaqueUtilisateur(bool (*routine)(Utilisateur& u, void* donnee), void* donnee)
{
    bool resultat = false;
    if (XiPremier(GUtilisateurs, 0)) {
        do {
            resultat = routine(*GUtilisateurs, donnee);
        } while (!resultat && XiSuivant(GUtilisateurs, 0));
    }
    return resultat;
}

bool EstSuperviseur() { return CodeCourant() == CodeSuperviseur; }
bool EstInvite() { return CodeCourant() == CodeInvite; }

bool MotDePasseParDefaut(const std::string* hache)
{
    return hache != nullptr && VerifyPassword(*hache, MotDePasseParDefautTexte());
}

bool UtilisateurAvecMotDePasseParDefaut()
{
    XiPositionGuard garde(GUtilisateurs);
    return PourChaqueUtilisateur(
        [](Utilisateur& u, void*) { return LireChaineCourte(u.Code) != CodeSuperviseur && MotDePasseParDefaut(u.MotDePasse); },
        nullptr);
}

bool ChangerMotDePasseUtilisateur(std::string_view clair)
{
    Utilisateur u = *GUtilisateurs;
    std::string* nouveau = NouveauMotDePasse(clair);
    u.MotDePasse = nouveau;
    bool ok = ModifierUtilisateur(u);
    delete nouveau;
    return ok;
}

bool VerifierConnexion(std::string_view code, std::string_view clair)
{
    if (code.size() > 3 || !ChercherUtilisateurDeCode(code) || GUtilisateurs->MotDePasse == nullptr)
        return false;
    const std::string& hache = *GUtilisateurs->MotDePasse;
    if (hache.empty())
        return clair.empty();
    return VerifyPassword(hache, clair);
}

void LireUtilisateurs(TStream& flux, bool fusion, ComptesLecture* comptes)
{
    uint32_t version = 0, nombre = 0, compteur = 0;
    if (GUtilisateurs == nullptr || !LireU32(flux, version))
        return;
    if (version != 1 && version != 2 && version != 7 && version != VersionBlocUtilisateurs)
        return;
    if (!LireU32(flux, nombre) || !LireU32(flux, compteur))
        return;
    GCompteurUtilisateurs = compteur;
    const size_t taille = version == 1 ? 80 : 112;
    for (uint32_t i = 0; i < nombre; ++i) {
        uint8_t r[112];
        if (flux.Read(r, int32_t(taille)) != int32_t(taille))
            return;
        std::string* hache = nullptr;
        if (version == VersionBlocUtilisateurs) {
            uint8_t l[2];
            if (flux.Read(l, 2) != 2)
                return;
            uint32_t longueur = uint32_t(l[0]) | uint32_t(l[1]) << 8;
            if (longueur > TailleHacheMaximale)
                return;
            std::string texte(longueur, '\0');
            if (longueur > 0 && flux.Read(texte.data(), int32_t(longueur)) != int32_t(longueur))
                return;
            // A text that is not a hash of ours is kept as it stands: no password matches it.
            hache = new std::string(std::move(texte));
        }
        Utilisateur u{};
        u.Administrateur = 1;
        u.Indicateur = 1;
        u.Ident = GetU32(r);
        CopierChaineCourte(u.Nom, r + 4, 32);
        CopierChaineCourte(u.Code, r + 37, 3);
        std::string code = LireChaineCourte(u.Code);
        if (u.Ident == 0 || code.empty()) {
            delete hache;
            continue;
        }
        EcrireChaineCourte(u.Identifiant, 30, code);
        const size_t oMdp = version == 1 ? 41 : 72;
        const size_t oSup = version == 1 ? 57 : 88;
        const size_t oInfo = version == 1 ? 58 : 89;
        const size_t oAdm = version == 1 ? 79 : 110;
        u.MotDePasse = hache != nullptr ? hache : MotDePasseDepuisCode(r + oMdp);
        u.Superviseur = r[oSup];
        CopierChaineCourte(u.InfoComplementaire, r + oInfo, 20);
        u.Administrateur = r[oAdm];
        if (code == CodeSuperviseur) {
            EcrireChaineCourte(u.Nom, 32, TraduireCle("UtilisateurSupConstSuperviseur"));
            u.Administrateur = 1;
        }
        if (fusion && ChercherUtilisateurDIdent(u.Ident)) {
            if (ModifierUtilisateur(u) && comptes != nullptr)
                ++comptes->Modifies;
            delete u.MotDePasse;
            continue;
        }
        *GUtilisateurs = u;
        if (XiAjouter(GUtilisateurs)) {
            if (comptes != nullptr)
                ++comptes->Ajoutes;
            NotifierUtilisateur(GM_Creation, u.Ident, GUtilisateurs);
        } else
            delete u.MotDePasse;
    }
    uint32_t fin = 0;
    LireU32(flux, fin);
}

void EcrireUtilisateurs(TStream& flux)
{
    EcrireU32(flux, VersionBlocUtilisateurs);
    EcrireU32(flux, XiNombreArticles(GUtilisateurs));
    EcrireU32(flux, GCompteurUtilisateurs);
    XiPositionGuard garde(GUtilisateurs);
    if (XiPremier(GUtilisateurs, 0)) {
        do {
            const Utilisateur& u = *GUtilisateurs;
            uint8_t r[112] = {};
            PutU32(r, u.Ident);
            std::memcpy(r + 4, u.Nom, 33);
            std::memcpy(r + 37, u.Code, 4);
            std::memcpy(r + 41, u.Identifiant, 31);
            // Bytes 72..87 held the reversible coded password: left zero, the hash follows the record.
            r[88] = u.Superviseur;
            std::memcpy(r + 89, u.InfoComplementaire, 21);
            r[110] = u.Administrateur;
            flux.WriteBuffer(r, 112);
            std::string hache = u.MotDePasse != nullptr ? *u.MotDePasse : std::string();
            uint8_t l[2] = {uint8_t(hache.size()), uint8_t(hache.size() >> 8)};
            flux.WriteBuffer(l, 2);
            if (!hache.empty())
                flux.WriteBuffer(hache.data(), int32_t(hache.size()));
        } while (XiSuivant(GUtilisateurs, 0));
    }
    EcrireU32(flux, MarqueurFinBloc);
}

// ---- Groups

bool AjouterGroupe(const GroupeUtilisateurs& article)
{
    *GGroupes = article;
    if (!XiAjouter(GGroupes))
        return false;
    NotifierGroupe(GM_Creation, GGroupes->Ident, GGroupes);
    return true;
}

bool CreerGroupe(std::string_view nom)
{
    GroupeUtilisateurs g{};
    g.Ident = GCompteurGroupes + 1;
    EcrireChaineCourte(g.Nom, 32, nom);
    g.Niveau = NiveauModification;
    std::memset(g.Droits, 0xFF, sizeof g.Droits);
    g.Droits[0] = 0xFE; // rights 1 to 255
    g.Actif = 1;
    if (!AjouterGroupe(g))
        return false;
    ++GCompteurGroupes;
    return true;
}

bool ModifierGroupe(const GroupeUtilisateurs& article)
{
    GroupeUtilisateurs donne = article;
    if (!ChercherGroupeDIdent(donne.Ident))
        return false;
    GroupeUtilisateurs& g = *GGroupes;
    std::memcpy(g.Nom, donne.Nom, sizeof g.Nom);
    g.Niveau = donne.Niveau;
    std::memcpy(g.Droits, donne.Droits, sizeof g.Droits);
    g.Actif = donne.Actif;
    if (!XiModifier(GGroupes))
        return false;
    NotifierGroupe(GM_Modification, g.Ident, &g);
    return true;
}

bool SupprimerGroupe(bool drapeau)
{
    (void)drapeau;
    uint32_t ident = GGroupes->Ident;
    if (!XiSupprimer(GGroupes))
        return false;
    SupprimerAffectationsOu(&AffectationUtilisateur::Groupe, ident);
    NotifierGroupe(GM_Suppression, ident, nullptr);
    return true;
}

void SupprimerGroupes()
{
    while (XiPremier(GGroupes, 0))
        if (!SupprimerGroupe(false))
            break;
}

bool ChercherGroupeDIdent(uint32_t ident)
{
    if (GGroupes == nullptr)
        return false;
    GGroupes->Ident = ident;
    return Trouver(GGroupes, 3);
}

bool ChercherGroupeDeNom(std::string_view nom)
{
    if (GGroupes == nullptr)
        return false;
    EcrireChaineCourte(GGroupes->Nom, 32, nom);
    return Trouver(GGroupes, 1);
}

bool AssurerGroupeAdministration(bool drapeau)
{
    if (!ChercherGroupeDeNom(NomGroupeAdministration()) && !CreerGroupe(NomGroupeAdministration()))
        return false;
    GGroupes->Niveau = NiveauAdministration;
    XiModifier(GGroupes);
    const auto& apres = CrochetsDesUtilisateurs().ApresGroupeAdministration;
    return apres ? apres(drapeau) : true;
}

void LireGroupes(TStream& flux, bool fusion, TypeConversionDroits conversion, ComptesLecture* comptes)
{
    uint32_t version = 0, nombre = 0, compteur = 0;
    if (GGroupes == nullptr || !LireU32(flux, version))
        return;
    if (version < 1 || version > VersionBlocGroupes)
        return;
    if (!LireU32(flux, nombre) || !LireU32(flux, compteur))
        return;
    GCompteurGroupes = compteur;
    for (uint32_t i = 0; i < nombre; ++i) {
        uint8_t r[72];
        if (flux.Read(r, 72) != 72)
            return;
        GroupeUtilisateurs g{};
        g.Ident = GetU32(r);
        CopierChaineCourte(g.Nom, r + 4, 32);
        if (g.Ident == 0 || g.Nom[0] == 0)
            continue;
        g.Niveau = r[37];
        if (version <= 2)
            g.Niveau = g.Niveau <= 1 ? 0 : (g.Niveau == 2 ? 1 : 3);
        std::memcpy(g.Droits, r + 38, 32);
        if (version != VersionBlocGroupes && conversion != nullptr)
            conversion(version, g.Droits);
        g.Actif = 1;
        if (fusion && ChercherGroupeDIdent(g.Ident)) {
            if (ModifierGroupe(g) && comptes != nullptr)
                ++comptes->Modifies;
            continue;
        }
        if (AjouterGroupe(g) && comptes != nullptr)
            ++comptes->Ajoutes;
    }
    uint32_t fin = 0;
    LireU32(flux, fin);
}

void EcrireGroupes(TStream& flux)
{
    EcrireU32(flux, VersionBlocGroupes);
    EcrireU32(flux, XiNombreArticles(GGroupes));
    EcrireU32(flux, GCompteurGroupes);
    XiPositionGuard garde(GGroupes);
    if (XiPremier(GGroupes, 0)) {
        do {
            const GroupeUtilisateurs& g = *GGroupes;
            uint8_t r[72] = {};
            PutU32(r, g.Ident);
            std::memcpy(r + 4, g.Nom, 33);
            r[37] = g.Niveau;
            std::memcpy(r + 38, g.Droits, 32);
            flux.WriteBuffer(r, 72);
        } while (XiSuivant(GGroupes, 0));
    }
    EcrireU32(flux, MarqueurFinBloc);
}

// ---- Profiles and assignments

bool SupprimerProfil(bool)
{
    if (GProfils == nullptr)
        return false;
    const uint32_t ident = GProfils->Ident;
    if (!XiSupprimer(GProfils))
        return false;
    NotifierProfil(GM_Suppression, ident, nullptr);
    return true;
}

void SupprimerProfils()
{
    while (XiPremier(GProfils, 0))
        if (!SupprimerProfil(false))
            break;
}

bool SupprimerAffectation(bool)
{
    AffectationUtilisateur a = *GAffectations;
    if (!XiSupprimer(GAffectations))
        return false;
    NotifierAffectation(GM_Suppression, a.Ident, nullptr);
    if (GSupprimerUtilisateursSansAffectation && !UtilisateurAffecte(a.Utilisateur) &&
        ChercherUtilisateurDIdent(a.Utilisateur))
        SupprimerUtilisateur(false);
    return true;
}

void SupprimerAffectations()
{
    while (XiPremier(GAffectations, 0))
        if (!SupprimerAffectation(false))
            break;
}

bool PourChaqueAffectation(bool (*routine)(AffectationUtilisateur& a, void* donnee), void* donnee)
{
    bool resultat = false;
    if (XiPremier(GAffectations, 0)) {
        do {
            resultat = routine(*GAffectations, donnee);
        } while (!resultat && XiSuivant(GAffectations, 0));
    }
    return resultat;
}

bool UtilisateurAffecte(uint32_t identUtilisateur)
{
    if (GAffectations == nullptr)
        return false;
    XiPositionGuard garde(GAffectations);
    GAffectations->Utilisateur = identUtilisateur;
    return Trouver(GAffectations, 4);
}

// ---- Access

bool GroupeDeUtilisateur(uint32_t profil)
{
    if (EstSuperviseur())
        return ChercherGroupeDeNom(NomGroupeAdministration());
    if (GAffectations == nullptr)
        return false;
    XiPositionGuard garde(GAffectations);
    GAffectations->Profil = profil;
    GAffectations->Utilisateur = GUtilisateurs->Ident;
    if (!Trouver(GAffectations, 2))
        return false;
    return ChercherGroupeDIdent(GAffectations->Groupe);
}

uint8_t NiveauUtilisateur(uint32_t profil)
{
    return GroupeDeUtilisateur(profil) ? GGroupes->Niveau : NiveauAucun;
}

bool AdministrateurDe(uint32_t profil)
{
    if (EstSuperviseur())
        return true;
    if (EstInvite())
        return false;
    return GroupeDeUtilisateur(profil) && GGroupes->Niveau == NiveauAdministration;
}

bool AdministrateurDUnProfil()
{
    if (EstSuperviseur())
        return true;
    if (GProfils == nullptr)
        return false;
    XiPositionGuard garde(GProfils);
    if (XiPremier(GProfils, 1)) {
        do {
            if (AdministrateurDe(GProfils->Ident))
                return true;
        } while (XiSuivant(GProfils, 1));
    }
    return false;
}
