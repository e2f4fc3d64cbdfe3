#include "model/records/Professeurs.h"

#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/OutilDuree.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinMultiBases.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <cmath>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

constexpr const char* CleNonDesigne = "WinProfesseur/NomProfNonDesigné";

#define MEMBRE(champ) uint16_t(offsetof(TProfesseur, champ))
#define LARGEUR(champ) uint16_t(sizeof(TProfesseur::champ))
#define TEXTE(champ) MEMBRE(champ), LARGEUR(champ), Conversion::Texte
#define ENTIER(champ) MEMBRE(champ), LARGEUR(champ)
#define REEL(champ) MEMBRE(champ), 8, Conversion::Reel

constexpr uint16_t PNom = MEMBRE(Nom), PPrenom = MEMBRE(Prenom);
static_assert(MEMBRE(Prenom) == MEMBRE(Nom) + LARGEUR(Nom), "the key of merges spans the name and first name");

constexpr PartieCle CleNom[] = {{PNom, 31, ComparerChainesCourtes}, {PPrenom, 17, ComparerChainesCourtes}};
constexpr PartieCle CleExtraits[] = {
    {MEMBRE(EstExtrait), 1, ComparerOctetInverse}, {PNom, 31, ComparerChainesCourtes}, {PPrenom, 17, ComparerChainesCourtes}};
constexpr PartieCle CleDureeRestante[] = {{MEMBRE(DureeRestante), 8, ComparerReels}};
constexpr Index IndexProfesseur[] = {{true, CleNom}, {false, CleExtraits}, {false, CleDureeRestante}};

constexpr Champ ChampCivilite(uint16_t position)
{
    return {position, 4, ENTIER(Civilite), Conversion::Reference, &TableCivilite, RegleReference::Abandonner};
}
constexpr Champ ChampDiscipline(uint16_t position)
{
    return {position, 4, ENTIER(Discipline), Conversion::Reference, &TableDiscipline, RegleReference::Abandonner};
}
constexpr Champ ChampMatiere(uint16_t position)
{
    return {position, 4, ENTIER(Matiere), Conversion::Reference, &TableMatiere, RegleReference::Abandonner};
}
constexpr Champ ChampStatut(uint16_t position)
{
    return {position, 4, ENTIER(Statut), Conversion::Reference, &TableStatut, RegleReference::Abandonner};
}
constexpr Champ ChampEtablissementVS(uint16_t position)
{
    return {position, 4, ENTIER(EtablissementVS), Conversion::Reference, &TableEtablissementVS,
            RegleReference::AbandonnerSiInconnue};
}

// Bases older than 11: hundredths of an hour, the status as its kind, the GEP teacher at 172.
constexpr Champ Champs232[] = {
    {0, 4, MembreIdent, 4},
    {4, 31, TEXTE(Nom)},
    {35, 17, TEXTE(Prenom)},
    {52, 6, TEXTE(Abreviation)},
    {58, 41, TEXTE(Infos)},
    {99, 61, TEXTE(EMail)},
    {160, 4, ENTIER(NombreDOccurences)},
    ChampCivilite(164),
    ChampDiscipline(168),
    {176, 11, TEXTE(NumeroIndividu)},
    {187, 1, ENTIER(TravailEnDemiJournee)},
    {188, 4, MEMBRE(QuotiteAnnuelle), 8, Conversion::CentiemesEnJours},
    {192, 4, MEMBRE(QuotiteService), 8, Conversion::CentiemesEnJours},
    {196, 4, ENTIER(MaxHeuresParJour)},
    {200, 4, ENTIER(MaxHeuresMatin)},
    {204, 4, ENTIER(MaxHeuresApresMidi)},
    {208, 4, MEMBRE(MaxHeuresServices), 8, Conversion::CentiemesEnJours},
    {212, 4, ENTIER(MaxMatinsTravailles)},
    {216, 4, ENTIER(MaxApresMidisTravailles)},
    {220, 4, ENTIER(JoursLibresGarantis)},
    {224, 4, ENTIER(DemiJoursLibresGarantis)},
    {228, 1, ENTIER(Statut)},
    {229, 1, ENTIER(RemplacantPotentiel)},
};
constexpr uint16_t PositionProfesseurGEP232 = 172;

// Bases older than 13: minutes, a whole inspection mark; AccepteSMS from 12 on.
#define CHAMPS_MINUTES                                                                                  \
    {0, 4, MembreIdent, 4}, {4, 31, TEXTE(Nom)}, {35, 17, TEXTE(Prenom)}, {52, 6, TEXTE(Abreviation)},  \
        {58, 41, TEXTE(Infos)}, {99, 61, TEXTE(EMail)}, {160, 4, ENTIER(NombreDOccurences)},            \
        ChampCivilite(164), ChampDiscipline(168), {172, 11, TEXTE(NumeroIndividu)},             \
        {183, 1, ENTIER(TravailEnDemiJournee)},                                                         \
        {184, 4, MEMBRE(QuotiteAnnuelle), 8, Conversion::MinutesEnJours},                               \
        {188, 4, MEMBRE(QuotiteService), 8, Conversion::MinutesEnJours},                                \
        {192, 4, ENTIER(MaxHeuresParJour)}, {196, 4, ENTIER(MaxHeuresMatin)},                           \
        {200, 4, ENTIER(MaxHeuresApresMidi)},                                                           \
        {204, 4, MEMBRE(MaxHeuresServices), 8, Conversion::MinutesEnJours},                             \
        {208, 4, ENTIER(MaxMatinsTravailles)}, {212, 4, ENTIER(MaxApresMidisTravailles)},               \
        {216, 4, ENTIER(JoursLibresGarantis)}, {220, 4, ENTIER(DemiJoursLibresGarantis)},               \
        ChampStatut(224), {228, 1, ENTIER(RemplacantPotentiel)}, {232, 4, ENTIER(NombreHeuresP1)},      \
        {240, 8, REEL(DateNaissance)}, {248, 31, TEXTE(LieuNaissance)}, {279, 61, TEXTE(Diplome)},      \
        ChampEtablissementVS(340),                                                                      \
        {344, 4, MEMBRE(DureeComplementaireService), 8, Conversion::MinutesEnJours},                    \
        {348, 256, TEXTE(Commentaire)}, {604, 14, TEXTE(NumeroInsee)}, {624, 8, REEL(DateEntreeEchelon)}, \
        {632, 4, MEMBRE(NoteInspection), 8, Conversion::EntierEnReel}, ChampMatiere(636)
constexpr Champ Champs640[] = {CHAMPS_MINUTES};
constexpr Champ Champs648[] = {CHAMPS_MINUTES, {640, 1, ENTIER(AccepteSMS)}};
#undef CHAMPS_MINUTES

// From 13 on: durations in days; the inspector's name from 13.0.5 on.
#define CHAMPS_JOURS                                                                                    \
    {0, 4, MembreIdent, 4}, {4, 31, TEXTE(Nom)}, {35, 17, TEXTE(Prenom)}, {52, 6, TEXTE(Abreviation)},  \
        {58, 41, TEXTE(Infos)}, {99, 61, TEXTE(EMail)}, {160, 4, ENTIER(NombreDOccurences)},            \
        ChampCivilite(164), ChampDiscipline(168), {172, 11, TEXTE(NumeroIndividu)},             \
        {183, 1, ENTIER(TravailEnDemiJournee)}, {184, 8, REEL(QuotiteAnnuelle)},                        \
        {192, 8, REEL(QuotiteService)}, {200, 4, ENTIER(MaxHeuresParJour)},                             \
        {204, 4, ENTIER(MaxHeuresMatin)}, {208, 4, ENTIER(MaxHeuresApresMidi)},                         \
        {216, 8, REEL(MaxHeuresServices)}, {224, 4, ENTIER(MaxMatinsTravailles)},                       \
        {228, 4, ENTIER(MaxApresMidisTravailles)}, {232, 4, ENTIER(JoursLibresGarantis)},               \
        {236, 4, ENTIER(DemiJoursLibresGarantis)}, ChampStatut(240), {244, 1, ENTIER(RemplacantPotentiel)}, \
        {248, 4, ENTIER(NombreHeuresP1)}, {256, 8, REEL(DateNaissance)}, {264, 31, TEXTE(LieuNaissance)}, \
        {295, 61, TEXTE(Diplome)}, ChampEtablissementVS(356), {360, 8, REEL(DureeComplementaireService)}, \
        {368, 256, TEXTE(Commentaire)}, {624, 14, TEXTE(NumeroInsee)}, {640, 8, REEL(DateEntreeEchelon)}, \
        {648, 8, REEL(NoteInspection)}
constexpr Champ Champs680[] = {
    CHAMPS_JOURS,
    ChampMatiere(656),
    {660, 1, ENTIER(AccepteSMS)},
    {664, 4, ENTIER(NombreMatinsEcourtes)},
    {668, 4, ENTIER(HeureMatinsEcourtes)},
    {672, 4, ENTIER(NombreApresMidisEcourtes)},
    {676, 4, ENTIER(HeureApresMidisEcourtes)},
};
constexpr Champ Champs744[] = {
    CHAMPS_JOURS,
    {656, 61, TEXTE(NomInspecteur)},
    ChampMatiere(720),
    {724, 1, ENTIER(AccepteSMS)},
    {728, 4, ENTIER(NombreMatinsEcourtes)},
    {732, 4, ENTIER(HeureMatinsEcourtes)},
    {736, 4, ENTIER(NombreApresMidisEcourtes)},
    {740, 4, ENTIER(HeureApresMidisEcourtes)},
};
#undef CHAMPS_JOURS

constexpr Disposition DispositionsProfesseur[] = {
    {232, Champs232, {11, 0, 0, 0}, 1},
    {640, Champs640, {12, 0, 0, 0}, 1},
    {648, Champs648, {13, 0, 0, 0}, 1},
    {680, Champs680, {13, 0, 5, 0}, 3},
    {744, Champs744},
};
const Disposition& Disposition232 = DispositionsProfesseur[0];
const Disposition& Disposition680 = DispositionsProfesseur[3];
const Disposition& Disposition744 = DispositionsProfesseur[4];

TProfesseur& P(void* article) { return *static_cast<TProfesseur*>(article); }
const TProfesseur& P(const void* article) { return *static_cast<const TProfesseur*>(article); }
TProfesseur* Courant() { return Article<TProfesseur>(TableProfesseur); }

const CrochetsProfesseurs& Crochets() { return CrochetsDesProfesseurs(); }

// ---- Records in and out -------------------------------------------------------------------------

bool ApresLecture(void* article, const Disposition& lue)
{
    TProfesseur& p = P(article);
    if (&lue == &Disposition232) {
        const uint8_t genre = uint8_t(p.Statut);
        p.Statut = genre == StatutKindDefinitif ? StatutDefinitifParDefaut() : StatutProvisoireParDefaut();
        if (p.Statut == 0)
            return false;
        // The subjects came later: the first one stands for them.
        p.Matiere = 1;
    }
    if (&lue != &Disposition680 && &lue != &Disposition744)
        p.HeureMatinsEcourtes = p.HeureApresMidisEcourtes = PasJoursEcourtesParDefaut();
    return true;
}

// The teacher of an old base just added, tied to the GEP teacher that its record names.
void LierAuProfesseurGEP(const void* tampon, void* handle)
{
    const auto& c = Crochets();
    const auto* fichier = static_cast<const uint8_t*>(tampon);
    const uint32_t ident = octets::GetU32(fichier);
    const uint32_t numero = XiNumeroCourant(handle);
    if (!c.LierProfesseurAProfesseurGEP || numero == 0 || !XiLireArticle(handle, numero) || P(handle).Ident != ident)
        return;
    const uint32_t identGEP = octets::GetU32(fichier + PositionProfesseurGEP232);
    const uint32_t gep = identGEP != 0 && c.ProfesseurGEPDIdent ? c.ProfesseurGEPDIdent(identGEP) : 0;
    c.LierProfesseurAProfesseurGEP(numero, gep, LireTexte(handle, MEMBRE(NumeroIndividu), LARGEUR(NumeroIndividu)));
}

// ---- Merge ----------------------------------------------------------------------------------------

bool PreparerFusion(void* article, const TypeTransfertBases& transfert)
{
    TProfesseur& p = P(article);
    uint32_t jour = p.MaxHeuresParJour, matin = p.MaxHeuresMatin, apresMidi = p.MaxHeuresApresMidi;
    ConvertirMaxHeures(jour, matin, apresMidi, transfert.Destination, transfert.Source);
    p.MaxHeuresParJour = jour, p.MaxHeuresMatin = matin, p.MaxHeuresApresMidi = apresMidi;
    uint32_t e[4] = {p.NombreMatinsEcourtes, p.HeureMatinsEcourtes, p.NombreApresMidisEcourtes,
                     p.HeureApresMidisEcourtes};
    ConvertirJoursEcourtes(e[0], e[1], e[2], e[3], transfert.Destination, transfert.Source);
    p.NombreMatinsEcourtes = e[0], p.HeureMatinsEcourtes = e[1], p.NombreApresMidisEcourtes = e[2],
    p.HeureApresMidisEcourtes = e[3];
    p.EstExtrait = 1;
    return true;
}

// ---- Fixed records and check --------------------------------------------------------------------

bool EstSansNom(const void* article) { return P(article).Nom[0] == 0 && P(article).Prenom[0] == 0; }

template <class F>
bool SurProfesseur(uint32_t professeur, F f)
{
    return SurArticle(TableProfesseur, professeur, false, [&](void* a) { return f(P(a)); });
}

// Rewrites a fixed teacher after the change, without a command of its own: the check repairs it.
template <class F>
void RectifierProfesseur(uint32_t professeur, F changer)
{
    TProfesseur* h = Courant();
    if (!h || professeur == 0)
        return;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, professeur))
        return;
    changer(*h);
    if (XiModifier(h))
        MarkCurrentBaseModified();
}

constexpr TestFixe FixesProfesseur[] = {
    {[] { return ProfesseurSansNom() != 0; }, [] { CreerProfesseur("", ""); }, "Il manque le professeur par défaut",
     "Création impossible pour le professeur par défaut"},
    {[] { return SurProfesseur(ProfesseurSansNom(), [](const TProfesseur& p) { return p.EstExtrait == 0; }); },
     [] { RectifierProfesseur(ProfesseurSansNom(), [](TProfesseur& p) { p.EstExtrait = 0; }); },
     "Erreur : Le professeur par défaut est extrait", "Correction impossible pour le professeur par défaut"},
    {[] { return ProfesseurNonDesigne() != 0; }, [] { CreerProfesseurNonDesigne(); },
     "Il manque le professeur non désigné", "Création impossible pour le professeur non désigné"},
    {[] {
         return SurProfesseur(ProfesseurNonDesigne(),
                              [](const TProfesseur& p) { return p.NombreDOccurences == OccurrencesProfesseurNonDesigne; });
     },
     [] {
         RectifierProfesseur(ProfesseurNonDesigne(),
                             [](TProfesseur& p) { p.NombreDOccurences = OccurrencesProfesseurNonDesigne; });
     },
     "Le professeur non désigné n'a pas le bon nombre d'occurences",
     "Correction impossible pour le professeur non désigné"},
    {[] { return SurProfesseur(ProfesseurNonDesigne(), [](const TProfesseur& p) { return p.EstExtrait == 0; }); },
     [] { RectifierProfesseur(ProfesseurNonDesigne(), [](TProfesseur& p) { p.EstExtrait = 0; }); },
     "Erreur : Le professeur non désigné est extrait", "Correction impossible pour le professeur non désigné"},
};

constexpr ControleReference ReferencesProfesseur[] = {
    {MEMBRE(Civilite), &TableCivilite, false, "NumeroCivilite incorrect pour le professeur ", nullptr,
     [] { ModifierCiviliteProfesseurCourant(CiviliteSansLibelle()); }},
    {MEMBRE(Discipline), &TableDiscipline, false, "NumeroDiscipline incorrect pour le professeur ", nullptr,
     [] { ModifierDisciplineProfesseurCourant(DisciplineSansNom()); }},
    {MEMBRE(Statut), &TableStatut, false, "NumeroStatut incorrect pour le professeur ", nullptr,
     [] { ModifierStatutProfesseurCourant(StatutDefinitifParDefaut()); }},
    {MEMBRE(EtablissementVS), &TableEtablissementVS, true, "NumeroEtablissementVS incorrect pour le professeur ",
     nullptr, [] { ModifierEtablissementVSProfesseurCourant(EtablissementVSSansNom()); }},
    {MEMBRE(Matiere), &TableMatiere, false, "NumeroMatierePref incorrect pour le professeur ", nullptr,
     [] { ModifierMatierePrefProfesseurCourant(MatiereSansNom()); }},
};

// ---- Dump ---------------------------------------------------------------------------------------

std::string EnChiffres(uint32_t n) { return std::to_string(n); }
std::string Duree(double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); }
std::string VraiFaux(uint8_t v) { return TraduireCle(v != 0 ? "WinConst/Vrai" : "WinConst/Faux"); }
std::string DemiJournees(uint32_t n) { return n == 8 ? "*" : EnChiffres(n); }
std::string DateCourte(double date) { return date == 0 ? std::string() : DateToStr(date); }

#define TRACE_TEXTE(format, expression) \
    {format, 0, 0, GenreTrace::Texte, [](const void* a) { const TProfesseur& p = P(a); return expression; }}

constexpr uint64_t Bit(int n) { return uint64_t(1) << n; }

constexpr ChampTrace TraceProfesseur[] = {
    {"Nom = '%s';", MEMBRE(Nom), LARGEUR(Nom)},
    {"Prénom = '%s';", MEMBRE(Prenom), LARGEUR(Prenom)},
    {"Abrev. = '%s';", MEMBRE(Abreviation), LARGEUR(Abreviation)},
    {"Infos = '%s';", MEMBRE(Infos), LARGEUR(Infos)},
    {"EMail = '%s';", MEMBRE(EMail), LARGEUR(EMail)},
    TRACE_TEXTE("NombreDOccurences = %s;", EnChiffres(p.NombreDOccurences)),
    {"Civilite = %d;", MEMBRE(Civilite), 4, GenreTrace::Reference, nullptr, &TableCivilite, Bit(3)},
    {"Discipline = %d;", MEMBRE(Discipline), 4, GenreTrace::Reference, nullptr, &TableDiscipline, Bit(8)},
    {"NumeroIndividu = '%s';", MEMBRE(NumeroIndividu), LARGEUR(NumeroIndividu)},
    TRACE_TEXTE("TravailEnDemiJournee = %s;", VraiFaux(p.TravailEnDemiJournee)),
    TRACE_TEXTE("QuotiteAnnuelle = %s;", Duree(p.QuotiteAnnuelle)),
    TRACE_TEXTE("QuotiteService = %s;", Duree(p.QuotiteService)),
    TRACE_TEXTE("MaxHeuresParJour = %s;", TexteMaxHeures(p.MaxHeuresParJour)),
    TRACE_TEXTE("MaxHeuresMatin = %s;", TexteMaxHeures(p.MaxHeuresMatin)),
    TRACE_TEXTE("MaxHeuresApresMidi = %s;", TexteMaxHeures(p.MaxHeuresApresMidi)),
    TRACE_TEXTE("MaxHeuresServices = %s;", Duree(p.MaxHeuresServices)),
    TRACE_TEXTE("MaxMatinsTravailles = %s;", DemiJournees(p.MaxMatinsTravailles)),
    TRACE_TEXTE("MaxApresMidisTravailles = %s;", DemiJournees(p.MaxApresMidisTravailles)),
    TRACE_TEXTE("JoursLibresGarantis = %s;", EnChiffres(p.JoursLibresGarantis)),
    TRACE_TEXTE("DemiJoursLibresGarantis = %s;", EnChiffres(p.DemiJoursLibresGarantis)),
    TRACE_TEXTE("OccupationPonderee = %s;", Duree(p.OccupationPonderee)),
    TRACE_TEXTE("AHE = %s;", Duree(p.AHE)),
    TRACE_TEXTE("Decharge = %s;", Duree(p.Decharge)),
    TRACE_TEXTE("DureeRestante = %s;", Duree(p.DureeRestante)),
    TRACE_TEXTE("EstExtrait = %s;", BooleenEnTexte(p.EstExtrait != 0)),
    {"Statut = %s;", MEMBRE(Statut), 4, GenreTrace::Reference,
     [](const void* a) { return LibelleStatut(P(a).Statut); }, &TableStatut, Bit(3)},
    TRACE_TEXTE("RemplacantPotentiel = %s;", VraiFaux(p.RemplacantPotentiel)),
    TRACE_TEXTE("NombreHeuresP1 = %s;", EnChiffres(p.NombreHeuresP1)),
    TRACE_TEXTE("DemiJourneesAbsence = %s;", EnChiffres(p.DemiJourneesAbsence)),
    TRACE_TEXTE("DateNaissance = %s;", DateCourte(p.DateNaissance)),
    {"LieuNaissance = %s;", MEMBRE(LieuNaissance), LARGEUR(LieuNaissance)},
    {"Diplome = %s;", MEMBRE(Diplome), LARGEUR(Diplome)},
    {"EtablissementVS = %s;", MEMBRE(EtablissementVS), 4, GenreTrace::Reference,
     [](const void* a) { return NomEtablissementVS(P(a).EtablissementVS); }, nullptr, 0, nullptr,
     [](uint32_t etablissement, int32_t indentation) {
         return TracerEtablissementVS(etablissement, Bit(3), "", indentation);
     }},
    TRACE_TEXTE("DureeComplementaireService = %s;", Duree(p.DureeComplementaireService)),
    {"Commentaire = %s;", MEMBRE(Commentaire), LARGEUR(Commentaire)},
    TRACE_TEXTE("Date entrée echelon = %s;", DateCourte(p.DateEntreeEchelon)),
    TRACE_TEXTE("Note inspection = %s;", Format("%.2f", {double(p.NoteInspection)})),
    {"Nom inspecteur = %s;", MEMBRE(NomInspecteur), LARGEUR(NomInspecteur)},
    {"Numero Insee = %s;", MEMBRE(NumeroInsee), LARGEUR(NumeroInsee)},
    {"Matiere = %d;", MEMBRE(Matiere), 4, GenreTrace::Reference, nullptr, &TableMatiere, Bit(4)},
    TRACE_TEXTE("AccepteSMS = %s;", VraiFaux(p.AccepteSMS)),
    TRACE_TEXTE("JoursEcourtes = %s;", TexteJoursEcourtes(p.NombreMatinsEcourtes, p.HeureMatinsEcourtes, true) + "-" +
                                           TexteJoursEcourtes(p.NombreApresMidisEcourtes,
                                                              p.HeureApresMidisEcourtes, false)),
};
#undef TRACE_TEXTE

void Initialiser(TProfesseur& p)
{
    std::memset(&p, 0, sizeof p);
    p.NombreDOccurences = 1;
    p.Civilite = CiviliteSansLibelle();
    p.Discipline = DisciplineSansNom();
    p.Statut = StatutDefinitifParDefaut();
    p.QuotiteService = InfosBase().QuotiteParDefaut;
    p.MaxHeuresServices = 1.0 / 24;
    p.MaxMatinsTravailles = 8;
    p.MaxApresMidisTravailles = 8;
    p.Matiere = MatiereSansNom();
    p.HeureMatinsEcourtes = p.HeureApresMidisEcourtes = PasJoursEcourtesParDefaut();
}

} // namespace

const Table TableProfesseur{
    .nom = "PROFESSEUR",
    .module = 0x13,
    .tailleArticle = sizeof(TProfesseur),
    .index = IndexProfesseur,
    .dispositions = DispositionsProfesseur,
    .membreCle = PNom,
    .largeurCle = LARGEUR(Nom) + LARGEUR(Prenom),
    .avecSansLibelle = true,
    .libelle = "Professeur",
    .libelleInconnu = "Professeur",
    .trace = TraceProfesseur,
    .champsIdentifiants = Bit(3) | Bit(4),
    .correctionImpossible = "Correction impossible pour le professeur ",
    .fixes = FixesProfesseur,
    .references = ReferencesProfesseur,
    .defauts = CreerProfesseursParDefaut,
    .protege = EstSansNom,
    .preparerFusion = PreparerFusion,
    .apresLecture = ApresLecture,
    .etat = EtatDe<TProfesseur>,
    .aDeclarer = EtatADeclarer<TProfesseur>,
};

CrochetsProfesseurs& CrochetsDesProfesseurs()
{
    static CrochetsProfesseurs crochets;
    return crochets;
}

void DeclarerTableProfesseur(TNetBase& base)
{
    Declarer(TableProfesseur, base);
    // The state just declared (its table is not created yet).
    EtatTable* e = Unites<Unite<TProfesseur>>()[&base].get();
    TNetXi* t = e->descripteur;
    // After every load, whoever the user: the fixed teachers come back.
    t->SurApresLecture = [](TNetXi&) {
        CreerProfesseursParDefaut();
        return true;
    };
    const bool ancienne = e->lue == &Disposition232;
    // An old base has no statuses yet: its teachers take the default status of their kind.
    t->SurAvantLecture = ancienne ? std::function<bool(TNetXi&, int32_t)>([](TNetXi&, int32_t) {
        if (TableStatut.defauts)
            TableStatut.defauts();
        return true;
    })
                                  : nullptr;
    t->SurApresLectureArticle =
        ancienne ? std::function<void(void*, void*, uint32_t, int32_t)>(
                       [](void* tampon, void* handle, uint32_t, int32_t) { LierAuProfesseurGEP(tampon, handle); })
                 : nullptr;
}

void InscrireTableProfesseurs() { InscrireDeclarationTable(TableProfesseur.nom, DeclarerTableProfesseur); }

void CreerProfesseursParDefaut()
{
    TreatmentScope traitement(Code(TableProfesseur, 0));
    CreerProfesseur("", "");
    CreerProfesseurNonDesigne();
}

bool CreerProfesseurNonDesigne()
{
    TProfesseur* h = Courant();
    if (!h)
        return false;
    Initialiser(*h);
    PoserTexte(h, PNom, LARGEUR(Nom), TraduireCle(CleNonDesigne));
    h->NombreDOccurences = OccurrencesProfesseurNonDesigne;
    return AjouterProfesseurCourant();
}

void InitialiserProfesseurCourant()
{
    if (TProfesseur* h = Courant())
        Initialiser(*h);
}

bool AjouterProfesseurCourant() { return AjouterCourant(TableProfesseur); }

bool CreerProfesseur(std::string_view nom, std::string_view prenom)
{
    return Creer(TableProfesseur, [&](void* a) {
        Initialiser(P(a));
        PoserTexte(a, PNom, LARGEUR(Nom), nom);
        PoserTexte(a, PPrenom, LARGEUR(Prenom), prenom);
    });
}

bool SupprimerProfesseurCourant(bool forcer) { return SupprimerCourant(TableProfesseur, forcer); }

bool ChercherProfesseurDIdent(uint32_t ident) { return ChercherIdent(TableProfesseur, ident); }

bool ChercherProfesseurParNom(std::string_view nom, std::string_view prenom)
{
    TProfesseur* h = Courant();
    if (!h)
        return false;
    PoserTexte(h, PNom, LARGEUR(Nom), nom);
    PoserTexte(h, PPrenom, LARGEUR(Prenom), prenom);
    XiChercher(h, 3);
    return XiResultat == 1;
}

bool ChercherProfesseurSansNom() { return ChercherProfesseurParNom("", ""); }
bool ChercherProfesseurNonDesigne() { return ChercherProfesseurParNom(TraduireCle(CleNonDesigne), ""); }

namespace {
uint32_t NumeroDe(bool (*chercher)())
{
    TProfesseur* h = Courant();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    return chercher() ? XiNumeroCourant(h) : 0;
}
} // namespace

uint32_t ProfesseurSansNom() { return NumeroDe(ChercherProfesseurSansNom); }
uint32_t ProfesseurNonDesigne() { return NumeroDe(ChercherProfesseurNonDesigne); }
uint32_t IdentProfesseur(uint32_t professeur) { return IdentDe(TableProfesseur, professeur); }
uint32_t ProfesseurDIdent(uint32_t ident) { return NumeroDIdent(TableProfesseur, ident); }
bool ProfesseurExiste(uint32_t professeur) { return Existe(TableProfesseur, professeur); }
bool ExisteProfesseurDIdent(uint32_t ident) { return ExisteIdent(TableProfesseur, ident); }
uint32_t NombreDeProfesseurs() { return cadre::Nombre(TableProfesseur); }
std::string NomProfesseurCourant() { return TexteCourant(TableProfesseur, PNom, LARGEUR(Nom)); }
std::string PrenomProfesseurCourant() { return TexteCourant(TableProfesseur, PPrenom, LARGEUR(Prenom)); }
std::string NomProfesseur(uint32_t professeur) { return Texte(TableProfesseur, professeur, PNom, LARGEUR(Nom)); }
std::string PrenomProfesseur(uint32_t professeur)
{
    return Texte(TableProfesseur, professeur, PPrenom, LARGEUR(Prenom));
}

bool ModifierCiviliteProfesseurCourant(uint32_t civilite)
{
    if (!CiviliteExiste(civilite))
        return false;
    return ModifierCourant(TableProfesseur, 0x0c, [&](void* a) { P(a).Civilite = civilite; }, true);
}

bool ModifierDisciplineProfesseurCourant(uint32_t discipline)
{
    TProfesseur* h = Courant();
    if (!h || XiNumeroCourant(h) == 0 || !DisciplineExiste(discipline))
        return false;
    if (h->Discipline == discipline)
        return true;
    return ModifierCourant(TableProfesseur, 0x0e, [&](void* a) { P(a).Discipline = discipline; }, true);
}

bool ModifierStatutProfesseurCourant(uint32_t statut)
{
    const TProfesseur* h = Courant();
    if (!h || EstSansNom(h) || !StatutExiste(statut))
        return false;
    return ModifierCourant(TableProfesseur, 0x28, [&](void* a) { P(a).Statut = statut; });
}

bool ModifierEtablissementVSProfesseurCourant(uint32_t etablissement)
{
    const TProfesseur* h = Courant();
    if (!h || EstSansNom(h) || (etablissement != 0 && !EtablissementVSExiste(etablissement)))
        return false;
    return ModifierCourant(TableProfesseur, 0x34, [&](void* a) { P(a).EtablissementVS = etablissement; });
}

bool ModifierMatierePrefProfesseurCourant(uint32_t matiere)
{
    if (!MatiereExiste(matiere))
        return false;
    return ModifierCourant(TableProfesseur, 0x50, [&](void* a) { P(a).Matiere = matiere; }, true);
}

bool VerifierTableProfesseur(bool reparer, bool signaler) { return Verifier(TableProfesseur, reparer, signaler); }

std::string TexteMaxHeures(uint32_t pas)
{
    if (pas == 0)
        return "*";
    const TypeDuree duree = TOutilDuree::DureeDeNombreDePas(pas);
    const double heures = duree.Valeur * 24;
    if (std::isfinite(heures) && std::fabs(heures - std::round(heures)) < 1e-9)
        return std::to_string(std::llround(heures));
    return TOutilDuree::DureeEnChaine(duree);
}

std::string TexteJoursEcourtes(uint32_t nombre, uint32_t pas, bool matin)
{
    if (nombre == 0 || pas == 0)
        return "*";
    if (matin)
        return Format("%s>=%s", {std::to_string(nombre), TexteHoraire(GenreHoraireDebut, int(pas))});
    const int64_t place = int64_t(InfosBase().NombrePlacesParJour) - int64_t(pas);
    return Format("%s<=%s", {std::to_string(nombre), TexteHoraire(GenreHoraireDebut, int(place))});
}

std::string TracerProfesseurCourant(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                    int32_t indentation)
{
    return TracerCourant(TableProfesseur, champs, suffixe, recursif, idents, indentation);
}

std::string TracerProfesseur(uint32_t professeur, uint64_t champs, const std::string& suffixe, bool recursif,
                             bool idents, int32_t indentation)
{
    return Tracer(TableProfesseur, professeur, champs, suffixe, recursif, idents, indentation);
}
