#include "model/records/Classes.h"

#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/translation/Dictionnaire.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Niveaux.h"
#include "model/records/Professeurs.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMultiBases.h"
#include "settings/InfosBase.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

#define MEMBRE(champ) uint16_t(offsetof(TClasse, champ))
#define LARGEUR(champ) uint16_t(sizeof(TClasse::champ))
#define TEXTE(champ) MEMBRE(champ), LARGEUR(champ), Conversion::Texte
#define ENTIER(champ) MEMBRE(champ), LARGEUR(champ)

constexpr PartieCle CleNom[] = {{MEMBRE(Nom), LARGEUR(Nom), ComparerChainesCourtes}};
// Extracted classes first, then by name.
constexpr PartieCle CleExtraiteNom[] = {{MEMBRE(EstExtraite), 1, ComparerOctetInverse},
                                        {MEMBRE(Nom), LARGEUR(Nom), ComparerChainesCourtes}};
constexpr PartieCle CleDivisionGEP[] = {{MEMBRE(DivisionGEP), 4, ComparerCardinaux}};
constexpr Index IndexClasse[] = {{true, CleNom}, {false, CleExtraiteNom}, {false, CleDivisionGEP}};

// The calendar is stored as its Ident and kept as its record number by ApresLecture and
// ApresEcriture, through the calendar table's hooks.
#define CHAMPS_COMMUNS                                                                                  \
    {0, 4, MembreIdent, 4}, {4, 17, TEXTE(Nom)}, {21, 41, TEXTE(Infos)}, {64, 4, ENTIER(Effectif)},     \
        {68, 1, ENTIER(TravailEnDemiJournee)}, {72, 4, ENTIER(MaxHeuresParJour)},                       \
        {76, 4, ENTIER(MaxHeuresMatin)}, {80, 4, ENTIER(MaxHeuresApresMidi)},                           \
        {84, 4, ENTIER(MaxMatinsTravailles)}, {88, 4, ENTIER(MaxApresMidisTravailles)},                 \
        {92, 4, ENTIER(Calendrier)},                                                                    \
        {96, 4, ENTIER(Niveau), Conversion::Reference, &TableNiveau, RegleReference::AbandonnerSiInconnue}, \
        {100, 4, ENTIER(ProfPrincipal), Conversion::Reference, &TableProfesseur, RegleReference::Abandonner}, \
        {104, 4, ENTIER(ProfPrincipal2), Conversion::Reference, &TableProfesseur, RegleReference::Abandonner}, \
        {108, 4, ENTIER(DivisionGEP), Conversion::Reference, &TableDivisionGEP,                         \
         RegleReference::AbandonnerSiInconnue},                                                         \
        {112, 17, TEXTE(NomDivisionGEP)}
#define CHAMP_ETABLISSEMENT \
    {132, 4, ENTIER(Etablissement), Conversion::Reference, &TableEtablissement, RegleReference::Abandonner}
constexpr Champ Champs132[] = {CHAMPS_COMMUNS};
constexpr Champ Champs136[] = {CHAMPS_COMMUNS, CHAMP_ETABLISSEMENT};
constexpr Champ Champs152[] = {
    CHAMPS_COMMUNS,
    CHAMP_ETABLISSEMENT,
    {136, 4, ENTIER(NombreJoursEcourtesMatin)},
    {140, 4, ENTIER(PasJoursEcourtesMatin)},
    {144, 4, ENTIER(NombreJoursEcourtesApresMidi)},
    {148, 4, ENTIER(PasJoursEcourtesApresMidi)},
};
#undef CHAMPS_COMMUNS
#undef CHAMP_ETABLISSEMENT
constexpr Disposition DispositionsClasse[] = {
    {132, Champs132, {11, 0, 0, 0}, 1},
    {136, Champs136, {13, 0, 0, 0}, 1},
    {152, Champs152},
};
const Disposition& Disposition132 = DispositionsClasse[0];
const Disposition& Disposition152 = DispositionsClasse[2];

TClasse& C(void* article) { return *static_cast<TClasse*>(article); }
const TClasse& C(const void* article) { return *static_cast<const TClasse*>(article); }
TClasse* Courante() { return Article<TClasse>(TableClasse); }

bool SansNom(const void* article) { return C(article).Nom[0] == 0; }

// ---- Records in and out -------------------------------------------------------------------------

bool ApresLecture(void* article, const Disposition& lue)
{
    TClasse& c = C(article);
    if (c.Calendrier != 0) {
        c.Calendrier = CalendrierDIdent(c.Calendrier);
        if (c.Calendrier == 0)
            return false;
    }
    if (&lue == &Disposition132)
        c.Etablissement = EtablissementParDefaut();
    if (&lue != &Disposition152) {
        c.NombreJoursEcourtesMatin = c.NombreJoursEcourtesApresMidi = 0;
        c.PasJoursEcourtesMatin = c.PasJoursEcourtesApresMidi = PasJoursEcourtesParDefaut();
    }
    c.EstExtraite = 0;
    return true;
}

void ApresEcriture(const void* article, uint8_t* fichier)
{
    const uint32_t calendrier = C(article).Calendrier;
    const uint32_t ident = calendrier != 0 ? IdentDeCalendrier(calendrier) : 0;
    for (size_t i = 0; i < 4; ++i)
        fichier[92 + i] = uint8_t(ident >> (8 * i));
}

// ---- Merge --------------------------------------------------------------------------------------

// The calendar translated (none without translation); the limits converted to the grid of the
// destination.
bool PreparerFusion(void* article, const TypeTransfertBases& transfert)
{
    TClasse& c = C(article);
    if (c.Calendrier != 0) {
        uint32_t calendrier = c.Calendrier;
        if (!AppliquerTranslation(calendrier, ContexteTable("CALENDRIER")))
            return false;
        c.Calendrier = calendrier;
    }
    uint32_t jour = c.MaxHeuresParJour, matin = c.MaxHeuresMatin, apresMidi = c.MaxHeuresApresMidi;
    ConvertirMaxHeures(jour, matin, apresMidi, transfert.Destination, transfert.Source);
    c.MaxHeuresParJour = jour, c.MaxHeuresMatin = matin, c.MaxHeuresApresMidi = apresMidi;
    uint32_t e[4] = {c.NombreJoursEcourtesMatin, c.PasJoursEcourtesMatin, c.NombreJoursEcourtesApresMidi,
                     c.PasJoursEcourtesApresMidi};
    ConvertirJoursEcourtes(e[0], e[1], e[2], e[3], transfert.Destination, transfert.Source);
    c.NombreJoursEcourtesMatin = e[0], c.PasJoursEcourtesMatin = e[1], c.NombreJoursEcourtesApresMidi = e[2],
    c.PasJoursEcourtesApresMidi = e[3];
    c.EstExtraite = 1;
    return true;
}

// ---- Check --------------------------------------------------------------------------------------

bool CalendrierValide(uint32_t calendrier) { return CalendrierExiste(calendrier); }

constexpr TestFixe FixesClasse[] = {
    {[] { return ClasseSansNom() != 0; }, [] { CreerClasse(""); }, "Il manque la Classe par d\xC3\xA9" "faut",
     "Cr\xC3\xA9" "ation impossible pour la Classe par d\xC3\xA9" "faut"},
};

void RectifierCourante(void (*changer)(TClasse&))
{
    TClasse* c = Courante();
    if (!c)
        return;
    changer(*c);
    if (XiModifier(c))
        MarkCurrentBaseModified();
}

constexpr ControleReference ReferencesClasse[] = {
    {MEMBRE(Calendrier), nullptr, true, "NumeroCalendrier incorrect pour la classe ", CalendrierValide,
     [] { RectifierCourante([](TClasse& c) { c.Calendrier = 0; }); }},
    {MEMBRE(Niveau), &TableNiveau, true, "NumeroNiveau incorrect pour la classe ", nullptr,
     [] { RectifierCourante([](TClasse& c) { c.Niveau = NiveauSansLibelle(); }); }},
    {MEMBRE(ProfPrincipal), &TableProfesseur, false, "NumeroProfPrincipal incorrect pour la classe ", nullptr,
     [] { RectifierCourante([](TClasse& c) { c.ProfPrincipal = ProfesseurSansNom(); }); }},
    {MEMBRE(ProfPrincipal2), &TableProfesseur, false, "NumeroProfPrincipal2 incorrect pour la classe ", nullptr,
     [] { RectifierCourante([](TClasse& c) { c.ProfPrincipal2 = ProfesseurSansNom(); }); }},
    {MEMBRE(DivisionGEP), &TableDivisionGEP, true, "NumeroDivisionGEP incorrect pour la classe ", nullptr,
     [] { RectifierCourante([](TClasse& c) { c.DivisionGEP = 0; }); }},
    {MEMBRE(Etablissement), &TableEtablissement, false, "NumeroEtablissement incorrect pour la classe ", nullptr,
     [] { RectifierCourante([](TClasse& c) { c.Etablissement = EtablissementParDefaut(); }); }},
};

// ---- Dump ---------------------------------------------------------------------------------------

std::string DemiJournees(uint32_t n) { return n == 8 ? "*" : std::to_string(n); }

std::string TexteEffectif(int32_t effectif) { return effectif == 0 ? "-" : std::to_string(effectif); }

uint32_t IdentCalendrierExterne(uint32_t calendrier) { return IdentDeCalendrier(calendrier); }
std::string TracerCalendrierExterne(uint32_t calendrier, int32_t indentation)
{
    const auto& c = CrochetsDesCalendriers();
    if (!c.TracerCalendrier)
        return TexteInconnu("Calendrier", indentation, calendrier, "");
    // Its word is wider than the indentation of a linked record: written as it comes.
    return c.TracerCalendrier(calendrier);
}
std::string TracerNiveauExterne(uint32_t niveau, int32_t indentation)
{
    return TracerNiveau(niveau, uint64_t(1) << 3, "", indentation);
}
std::string TracerDivisionExterne(uint32_t division, int32_t indentation)
{
    return TracerDivisionGEP(division, uint64_t(1) << 3, "", indentation);
}

#define TRACE_TEXTE(format, expression) \
    {format, 0, 0, GenreTrace::Texte, [](const void* a) { const TClasse& c = C(a); return expression; }}

constexpr ChampTrace TraceClasse[] = {
    {"Nom = '%s';", MEMBRE(Nom), LARGEUR(Nom)},
    {"Infos = '%s';", MEMBRE(Infos), LARGEUR(Infos)},
    TRACE_TEXTE("Effectif = %s;", TexteEffectif(c.Effectif)),
    TRACE_TEXTE("MaxHeuresParJour = %s;", TexteMaxHeures(c.MaxHeuresParJour)),
    TRACE_TEXTE("MaxHeuresMatin = %s;", TexteMaxHeures(c.MaxHeuresMatin)),
    TRACE_TEXTE("MaxHeuresApresMidi = %s;", TexteMaxHeures(c.MaxHeuresApresMidi)),
    TRACE_TEXTE("MaxMatinsTravailles = %s;", DemiJournees(c.MaxMatinsTravailles)),
    TRACE_TEXTE("MaxApresMidisTravailles = %s;", DemiJournees(c.MaxApresMidisTravailles)),
    {"Calendrier = %d;", MEMBRE(Calendrier), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentCalendrierExterne,
     TracerCalendrierExterne},
    {"Niveau = %d;", MEMBRE(Niveau), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentNiveau, TracerNiveauExterne},
    {"ProfPrincipal = %d;", MEMBRE(ProfPrincipal), 4, GenreTrace::Reference, nullptr, &TableProfesseur,
     uint64_t(1) << 3},
    {"ProfPrincipal2 = %d;", MEMBRE(ProfPrincipal2), 4, GenreTrace::Reference, nullptr, &TableProfesseur,
     uint64_t(1) << 3},
    {"DivisionGEP = %d;", MEMBRE(DivisionGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentDivisionGEP,
     TracerDivisionExterne},
    // The quote after the semicolon is how the trace has always read.
    {"NomDivisionGEP = '%s;'", MEMBRE(NomDivisionGEP), LARGEUR(NomDivisionGEP)},
    TRACE_TEXTE("EstExtraite = %s;", BooleenEnTexte(c.EstExtraite != 0)),
    TRACE_TEXTE("Etablissement = %s", NomEtablissement(c.Etablissement)),
    TRACE_TEXTE("JoursEcourtes = %s;",
                TexteJoursEcourtes(c.NombreJoursEcourtesMatin, c.PasJoursEcourtesMatin, true) + "-" +
                    TexteJoursEcourtes(c.NombreJoursEcourtesApresMidi, c.PasJoursEcourtesApresMidi, false)),
};
#undef TRACE_TEXTE

} // namespace

const Table TableClasse{
    .nom = "CLASSE",
    .module = 0x15,
    .tailleArticle = sizeof(TClasse),
    .index = IndexClasse,
    .dispositions = DispositionsClasse,
    .membreCle = MEMBRE(Nom),
    .largeurCle = LARGEUR(Nom),
    .avecSansLibelle = true,
    .libelle = "Classe",
    .libelleInconnu = "Classe",
    .trace = TraceClasse,
    .champsIdentifiants = uint64_t(1) << 3,
    .correctionImpossible = "Correction impossible pour la classe ",
    .fixes = FixesClasse,
    .references = ReferencesClasse,
    .defauts = CreerClassesParDefaut,
    .protege = SansNom,
    .preparerFusion = PreparerFusion,
    .apresLecture = ApresLecture,
    .apresEcriture = ApresEcriture,
    .etat = EtatDe<TClasse>,
    .aDeclarer = EtatADeclarer<TClasse>,
};

void DeclarerTableClasse(TNetBase& base)
{
    Declarer(TableClasse, base);
    EtatTable* e = Unites<Unite<TClasse>>()[&base].get();
    // After every load, whoever the user: the placeholder comes back.
    e->descripteur->SurApresLecture = [](TNetXi&) {
        CreerClassesParDefaut();
        return true;
    };
}

void InscrireTableClasses() { InscrireDeclarationTable(TableClasse.nom, DeclarerTableClasse); }

void CreerClassesParDefaut()
{
    TreatmentScope traitement(Code(TableClasse, 0));
    CreerClasse("");
}

// ---- Lookups ------------------------------------------------------------------------------------

uint32_t ClasseSansNom() { return SansLibelle(TableClasse); }

bool NomClasseCouranteVide()
{
    TClasse* c = Courante();
    return c && XiNumeroCourant(c) != 0 && SansNom(c);
}

bool ChercherClasseSansNom() { return ChercherClasseDeNom(""); }
bool ChercherClasseDeNom(std::string_view nom)
{
    return ChercherTexte(TableClasse, 3, MEMBRE(Nom), LARGEUR(Nom), nom);
}
bool ChercherClasseDIdent(uint32_t ident) { return ChercherIdent(TableClasse, ident); }
uint32_t IdentClasse(uint32_t classe) { return IdentDe(TableClasse, classe); }
uint32_t ClasseDIdent(uint32_t ident) { return NumeroDIdent(TableClasse, ident); }
bool ExisteClasseDIdent(uint32_t ident) { return ExisteIdent(TableClasse, ident); }
bool ClasseExiste(uint32_t classe) { return Existe(TableClasse, classe); }
uint32_t NombreDeClasses() { return Nombre(TableClasse); }
std::string NomClasse(uint32_t classe) { return Texte(TableClasse, classe, MEMBRE(Nom), LARGEUR(Nom)); }
std::string NomClasseCourante() { return TexteCourant(TableClasse, MEMBRE(Nom), LARGEUR(Nom)); }
std::string InfosClasse(uint32_t classe) { return Texte(TableClasse, classe, MEMBRE(Infos), LARGEUR(Infos)); }
std::string InfosClasseCourante() { return TexteCourant(TableClasse, MEMBRE(Infos), LARGEUR(Infos)); }
std::string NomDivisionGEPClasseCourante()
{
    return TexteCourant(TableClasse, MEMBRE(NomDivisionGEP), LARGEUR(NomDivisionGEP));
}

uint32_t NiveauClasse(uint32_t classe)
{
    return SurArticle(TableClasse, classe, 0u, [](void* a) { return C(a).Niveau; });
}
std::string LibelleNiveauClasse(uint32_t classe) { return LibelleNiveau(NiveauClasse(classe)); }
std::string LibelleNiveauClasseCourante()
{
    TClasse* c = Courante();
    return c && XiNumeroCourant(c) != 0 ? LibelleNiveau(c->Niveau) : std::string();
}

std::string TexteEffectifClasse(uint32_t classe)
{
    return SurArticle(TableClasse, classe, std::string(), [](void* a) { return TexteEffectif(C(a).Effectif); });
}
std::string TexteEffectifClasseCourante()
{
    TClasse* c = Courante();
    return c && XiNumeroCourant(c) != 0 ? TexteEffectif(c->Effectif) : std::string();
}

bool EstProfesseurPrincipalDeClasse(uint32_t professeur, uint32_t classe)
{
    return SurArticle(TableClasse, classe, false, [&](void* a) {
        return C(a).ProfPrincipal == professeur || C(a).ProfPrincipal2 == professeur;
    });
}

bool ParcourirClasses(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableClasse, index, routine);
}

// ---- Creation -----------------------------------------------------------------------------------

void InitialiserClasse(TClasse& c)
{
    std::memset(&c, 0, sizeof c);
    c.ProfPrincipal = c.ProfPrincipal2 = ProfesseurSansNom();
    c.MaxMatinsTravailles = c.MaxApresMidisTravailles = 8;
    c.Etablissement = EtablissementParDefaut();
    c.PasJoursEcourtesMatin = c.PasJoursEcourtesApresMidi = PasJoursEcourtesParDefaut();
}

bool AjouterClasse() { return AjouterCourant(TableClasse); }

bool CreerClasse(std::string_view nom)
{
    return Creer(TableClasse, [&](void* a) {
        InitialiserClasse(C(a));
        PoserTexte(a, MEMBRE(Nom), LARGEUR(Nom), nom);
        C(a).Niveau = NiveauParDefautDeNom(nom);
    });
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierTableClasse(bool reparer, bool signaler) { return Verifier(TableClasse, reparer, signaler); }

std::string TracerClasseCourante(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                 int32_t indentation)
{
    return TracerCourant(TableClasse, champs, suffixe, recursif, idents, indentation);
}

std::string TracerClasse(uint32_t classe, uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                         int32_t indentation)
{
    return Tracer(TableClasse, classe, champs, suffixe, recursif, idents, indentation);
}
