/*
 * Describes the table of groups (keys, file layouts, dump, merge) and carries out lookups, walks,
 * edits, contract upkeep and checks on it. The pointer given by Courant is both the table's handle
 * and the buffer of its current record, so functions that move the table put it back with an
 * XiPositionGuard. InscrireTableGroupes links the table to loading, to the deletion of levels and
 * GEP groups, and to the hooks of classes. A change in a class then reaches its groups through the
 * resource walks' hooks, which find the groups holding the class or one of its parts. The expected
 * contract of a group is worked out from the GEP divisions of its classes, then compared, repaired
 * or updated.
 */
#include "model/records/Groupes.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/EnsemblesRessourcesParGenre.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "datafile/Conversion.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace groupes {

namespace {


// Widths are taken from the members themselves, so keys, layouts, texts and dump follow a change
// of TGroupe together.
constexpr uint16_t LNom = VOK_LARGEUR(TGroupe, Nom), LNomGEP = VOK_LARGEUR(TGroupe, NomGroupeGEP);

constexpr PartieCle CleNom[] = {{VOK_MEMBRE(TGroupe, Nom), LNom, ComparerChainesCourtes}};
// Extracted groups first, then by name.
constexpr PartieCle CleExtraitNom[] = {{VOK_MEMBRE(TGroupe, EstExtrait), 1, ComparerOctetInverse},
                                       {VOK_MEMBRE(TGroupe, Nom), LNom, ComparerChainesCourtes}};
constexpr PartieCle CleGroupeGEP[] = {{VOK_MEMBRE(TGroupe, GroupeGEP), 4, ComparerCardinaux}};
// The calls below name these keys by number: 3 is the name and 5 the GEP group. Inserting or
// moving an entry would shift the numbers used in searches and walks.
constexpr Index IndexGroupe[] = {{true, CleNom}, {false, CleExtraitNom}, {false, CleGroupeGEP}};

// Each row gives the offset and size in the file, then the member and its width in memory. The
// rows shared by both layouts end at 40 + 17 = 57, inside the first 60 bytes. The level and the
// GEP group are references, converted through their own tables.
#define CHAMPS_COMMUNS                                                                                            \
    {0, 4, MembreIdent, 4}, {4, 17, VOK_MEMBRE(TGroupe, Nom), LNom, Conversion::Texte}, {24, 4, VOK_MEMBRE(TGroupe, Effectif), 4},           \
        {28, 1, VOK_MEMBRE(TGroupe, QuotiteService), 1},                                                                       \
        {32, 4, VOK_MEMBRE(TGroupe, Niveau), 4, Conversion::Reference, &TableNiveau, RegleReference::AbandonnerSiInconnue},    \
        {36, 4, VOK_MEMBRE(TGroupe, GroupeGEP), 4, Conversion::Reference, &TableGroupeGEP,                                     \
         RegleReference::AbandonnerSiInconnue},                                                                   \
        {40, 17, VOK_MEMBRE(TGroupe, NomGroupeGEP), LNomGEP, Conversion::Texte }
constexpr Champ Champs60[] = {CHAMPS_COMMUNS};
// The longer layout only adds the contract, at offset 60, which brings the record to 64 bytes.
constexpr Champ Champs64[] = {
    CHAMPS_COMMUNS,
    {60, 4, VOK_MEMBRE(TGroupe, Contrat), 4, Conversion::Reference, &TableContrat, RegleReference::AbandonnerSiInconnue},
};
#undef CHAMPS_COMMUNS
constexpr Disposition DispositionsGroupe[] = {
    {60, Champs60, {11, 0, 1, 0}, 4},
    {64, Champs64},
};

TGroupe& G(void* article) { return *static_cast<TGroupe*>(article); }
const TGroupe& G(const void* article) { return *static_cast<const TGroupe*>(article); }
TGroupe* Courant() { return Article<TGroupe>(TableGroupe); }
// The number 0 means that no record is current. The buffer can still be written then, so a
// non-null pointer alone doesn't prove that its fields belong to a group. The cast only serves to
// pass the same pointer as a handle.
bool EstCourant(const TGroupe* g) { return g && XiNumeroCourant(const_cast<TGroupe*>(g)) != 0; }

bool SansNom(const void* article) { return G(article).Nom[0] == 0; }

bool ApresLecture(void* article, const Disposition& lue)
{
    TGroupe& g = G(article);
    // The 60-byte layout has no contract field, so the member gets the contract without code. The
    // value must stay equal to the size declared in DispositionsGroupe.
    if (lue.taille == 60)
        g.Contrat = ContratSansCode();
    // EstExtrait appears in neither layout, so a group read from a file starts as not extracted.
    // PreparerFusion is where it becomes 1.
    g.EstExtrait = 0;
    return true;
}

// The level must come through; a GEP group that did not is dropped, or leaves the group out when
// the merge was asked for pass 3; the contract goes through the contracts' merge, none without it.
bool PreparerFusion(void* article, const TypeTransfertBases& transfert)
{
    TGroupe& g = G(article);
    // A level of 0 means none and needs no translation. A local copy is translated, and the member
    // is written only once that has succeeded.
    if (g.Niveau != 0) {
        uint32_t niveau = g.Niveau;
        if (!TraduireReference(niveau, TableNiveau))
            return false;
        g.Niveau = niveau;
    }
    if (g.GroupeGEP != 0) {
        uint32_t gep = g.GroupeGEP;
        if (TraduireReference(gep, TableGroupeGEP))
            g.GroupeGEP = gep;
        else if (transfert.PhaseDemandee == 3)
            return false;
        else
            g.GroupeGEP = GroupeGEPSansNom();
    }
    if (g.Contrat != 0) {
        uint32_t contrat = g.Contrat;
        g.Contrat = TraduireReference(contrat, TableContrat) ? contrat : ContratSansCode();
    }
    // Puts the merged group among the extracted ones, which CleExtraitNom sorts before the others.
    g.EstExtrait = 1;
    return true;
}

// An effectif of 0 is shown as "-", while 24 is shown as "24".
std::string TexteEffectif(int32_t effectif) { return effectif == 0 ? "-" : std::to_string(effectif); }
std::string TexteQuotite(bool quotite) { return TraduireCle(quotite ? "WinConst/Vrai" : "WinConst/Faux"); }

// This function and the two after it fix the field mask and the suffix, which gives them the
// two-argument form that the reference rows of TraceGroupe take.
std::string TracerNiveauExterne(uint32_t niveau, int32_t indentation)
{
    return TracerNiveau(niveau, uint64_t(1) << 3, "", indentation);
}
std::string TracerGroupeGEPExterne(uint32_t groupe, int32_t indentation)
{
    return TracerGroupeGEP(groupe, uint64_t(1) << 3, "", indentation);
}
std::string TracerContratExterne(uint32_t contrat, int32_t indentation)
{
    return TracerContrat(contrat, uint64_t(1) << 3, "", indentation);
}

// Rows with offset and width 0 take their text from the function they carry. The reference rows
// carry two functions instead, one for the ident and one to dump the record referred to.
constexpr ChampTrace TraceGroupe[] = {
    {"Nom = '%s';", VOK_MEMBRE(TGroupe, Nom), LNom},
    {"Effectif = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteEffectif(G(a).Effectif); }},
    {"QuotiteService = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteQuotite(G(a).QuotiteService); }},
    {"Niveau = %d;", VOK_MEMBRE(TGroupe, Niveau), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentNiveau, TracerNiveauExterne},
    {"GroupeGEP = %d;", VOK_MEMBRE(TGroupe, GroupeGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentGroupeGEP,
     TracerGroupeGEPExterne},
    {"NomGroupeGEP = '%s';", VOK_MEMBRE(TGroupe, NomGroupeGEP), LNomGEP},
    {"EstExtrait = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return BooleenEnTexte(G(a).EstExtrait != 0); }},
    {"Contrat = %d;", VOK_MEMBRE(TGroupe, Contrat), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentContrat,
     TracerContratExterne},
};

// A new group: its defaults, its name and the level its name suggests.
void PreparerGroupe(void* a, std::string_view nom)
{
    // Must come first: it clears the whole record, and would wipe the name if it ran later. It
    // writes through the table's current buffer, so `a` has to be that buffer. The level suggested
    // by the name then replaces the default one.
    InitialiserGroupeCourant();
    PoserTexte(a, VOK_MEMBRE(TGroupe, Nom), LNom, nom);
    G(a).Niveau = NiveauParDefautDeNom(nom);
}

constexpr TestFixe FixesGroupe[] = {
    {nullptr, nullptr, "Il manque le Groupe par d\xC3\xA9" "faut",
     "Cr\xC3\xA9" "ation impossible pour le Groupe par d\xC3\xA9" "faut"},
};

template <class F>
bool Modifier(uint8_t variante, F changer, bool memeSansNom = false)
{
    return ModifierCourant(
        TableGroupe, variante, [&](void* a) { changer(G(a)); }, memeSansNom);
}

template <class F>
bool SurGroupe(uint32_t groupe, F f)
{
    return AvecArticle(TableGroupe, groupe, f);
}

// The component table stands above this one: its walks come through the resource walks' hooks.
bool ClassesDuGroupeActuel(const std::function<bool()>& routine)
{
    const auto& classes = CrochetsDuParcoursRessources().ClassesDuGroupeCourant;
    return classes && classes(routine);
}
bool GroupesAyantComposante(uint8_t genre, uint32_t ressource, const std::function<bool()>& routine)
{
    const auto& groupes = CrochetsDuParcoursRessources().GroupesContenant;
    // The group number given by the hook is dropped: the routines passed here work on the current
    // group, which the hook's walk must have placed.
    return groupes && groupes(genre, ressource, [&](uint32_t) { return routine(); });
}

// Gate of the contract updates: MettreAJourContratGroupeCourant,
// MettreAJourContratsGroupesDeClasse and VerifierContratsGroupes do nothing unless both values
// match.
bool EtablissementPriveSTSWeb() { return OptionPremierEtablissement() == 2 && StatutEtablissementPrincipal() == 1; }

uint32_t ContratDeDivision(uint32_t division, bool& lue)
{
    // A result of 0 has two meanings, a division that couldn't be read or a division whose
    // contract is 0. `lue` tells them apart, and it is reset first because the lambda only runs on
    // a record that was read.
    lue = false;
    return SurArticle(TableDivisionGEP, division, 0u, [&](void* a) {
        lue = true;
        return static_cast<TDivisionGEP*>(a)->Contrat;
    });
}

} // namespace

// The same test, SansNom, decides which group is protected and what NomGroupeCourantVide answers,
// so both agree on what a group without name is.
const Table TableGroupe{
    .nom = "GROUPE",
    .module = 0x14,
    .tailleArticle = sizeof(TGroupe),
    .index = IndexGroupe,
    .dispositions = DispositionsGroupe,
    .membreCle = VOK_MEMBRE(TGroupe, Nom),
    .largeurCle = LNom,
    .avecSansLibelle = true,
    .libelle = "Groupe",
    .trace = TraceGroupe,
    .champsIdentifiants = uint64_t(1) << 3,
    .correctionImpossible = "Correction impossible pour le groupe ",
    .fixes = FixesGroupe,
    .parDefaut = ModeDefauts::SansLibelle,
    .initialiser = [](void* a) { PreparerGroupe(a, ""); },
    .protege = SansNom,
    .preparerFusion = PreparerFusion,
    .apresLecture = ApresLecture,
    .etat = EtatDe<TGroupe>,
    .verifier = VerifierTableGroupe,
};

void DeclarerTableGroupe(TNetBase& base)
{
    Declarer(TableGroupe, base);
}

void InscrireGroupesDansNiveaux()
{
    VOK_UNITE_INSCRITE();
    // A level deleted leaves its groups without level.
    InscrireEtapeSuppression(TableNiveau, RangSuppressionNiveau::Groupes, [](uint32_t niveau) {
        ParcourirGroupesDeNiveau(niveau, [] {
            // Changing the level during this walk doesn't disturb it, since the level is in none
            // of the declared keys. Returning false lets the walk reach the next group.
            ModifierNiveauGroupeCourant(0);
            return false;
        });
    });
    InscrireSondeUtilisation(TableNiveau, BitUtilisationNiveau::Groupes, [](uint32_t niveau) {
        // The routine stops at the first group, so the walk's result says whether the level is in
        // use at all.
        return ParcourirGroupesDeNiveau(niveau, [] { return true; });
    });
}

// Sets up every link between groups and the other tables: declaration, levels, GEP groups, loading
// steps and the hooks of classes. The hooks are plain assignments, so a later assignment to the
// same hook would replace these.
void InscrireTableGroupes()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableGroupe.nom, DeclarerTableGroupe);
    InscrireGroupesDansNiveaux();
    // A GEP group deleted leaves the groups made from it without one.
    InscrireEtapeSuppression(TableGroupeGEP, RangSuppressionGroupeGEP::Groupes, [](uint32_t groupeGEP) {
        ParcourirGroupesDeGroupeGEP(groupeGEP, [] {
            // The edit changes the very key by which the groups were found, which is why
            // ParcourirGroupesDeGroupeGEP gathers their numbers before it calls the routine.
            ModifierGroupeGEPGroupeCourant(GroupeGEPSansNom());
            return false;
        });
    });
    InscrireEtapeApresAncienFormat(RetraduireReferencesGroupes);
    // This step repairs without reporting. A group whose contract can't be put right is handed to
    // deletion, as in the ordinary check.
    InscrireEtapeConversion(EtapeConversion::Groupes11054,
                            [](const TContexteConversion&) { VerifierContratsGroupes(true, false); });
    // The groups follow the GEP division of their classes, and a class's new level, when reported,
    // goes to its groups of the old level.
    CrochetsClasses& classes = CrochetsDesClasses();
    classes.DivisionGEPModifiee = MettreAJourContratsGroupesDeClasse;
    classes.NiveauModifie = [](uint32_t classe, uint32_t ancien, uint32_t nouveau, bool reporter) {
        if (reporter)
            RemplacerNiveauGroupesDeClasse(classe, ancien, nouveau);
    };
}

void CreerGroupesParDefaut() { CreerParDefaut(TableGroupe); }

// ---- Lookups ------------------------------------------------------------------------------------

void InitialiserGroupeCourant()
{
    TGroupe* g = Courant();
    if (!g)
        return;
    std::memset(g, 0, sizeof(TGroupe));
    g->Niveau = NiveauSansLibelle();
    g->GroupeGEP = GroupeGEPSansNom();
    g->Contrat = ContratSansCode();
}

bool NomGroupeCourantVide()
{
    const TGroupe* g = Courant();
    return EstCourant(g) && SansNom(g);
}

bool ChercherGroupeSansNom() { return ChercherGroupeDeNom(""); }
uint32_t GroupeSansNom() { return SansLibelle(TableGroupe); }
bool ChercherGroupeDIdent(uint32_t ident) { return ChercherIdent(TableGroupe, ident); }
uint32_t GroupeDIdent(uint32_t ident) { return NumeroDIdent(TableGroupe, ident); }
uint32_t IdentGroupe(uint32_t groupe) { return IdentDe(TableGroupe, groupe); }
bool ChercherGroupeDeNom(std::string_view nom) { return ChercherTexte(TableGroupe, 3, VOK_MEMBRE(TGroupe, Nom), LNom, nom); }

// Finds a group by key 5, the GEP group, by filling the field in the buffer that the search reads.
bool ChercherGroupeDeGroupeGEP(uint32_t groupeGEP)
{
    return ChercherCle<TGroupe>(TableGroupe, 5, [&](TGroupe& g) {
        g.GroupeGEP = groupeGEP;
    });
}

bool GroupeExiste(uint32_t groupe) { return Existe(TableGroupe, groupe); }
bool ExisteGroupeDIdent(uint32_t ident) { return ExisteIdent(TableGroupe, ident); }
uint32_t NombreDeGroupes() { return Nombre(TableGroupe); }
std::string NomGroupeCourant() { return TexteCourant(TableGroupe, VOK_MEMBRE(TGroupe, Nom), LNom); }
std::string NomGroupe(uint32_t groupe) { return Texte(TableGroupe, groupe, VOK_MEMBRE(TGroupe, Nom), LNom); }

std::string EffectifGroupeCourantEnTexte()
{
    const TGroupe* g = Courant();
    return EstCourant(g) ? TexteEffectif(g->Effectif) : std::string();
}

std::string QuotiteServiceGroupeCourantEnTexte()
{
    const TGroupe* g = Courant();
    return EstCourant(g) ? TexteQuotite(g->QuotiteService != 0) : std::string();
}

std::string LibelleNiveauGroupeCourant()
{
    const TGroupe* g = Courant();
    return EstCourant(g) ? LibelleNiveau(g->Niveau) : std::string();
}

std::string NomGroupeGEPGroupeCourant() { return TexteCourant(TableGroupe, VOK_MEMBRE(TGroupe, NomGroupeGEP), LNomGEP); }

// Here and in the two functions below, 0 is returned both for a group that can't be read and for
// one whose field is 0; GroupeExiste tells the two cases apart.
uint32_t GroupeGEPDuGroupe(uint32_t groupe)
{
    return SurArticle(TableGroupe, groupe, 0u, [](void* a) { return G(a).GroupeGEP; });
}
uint32_t NiveauGroupe(uint32_t groupe)
{
    return SurArticle(TableGroupe, groupe, 0u, [](void* a) { return G(a).Niveau; });
}
uint32_t ContratGroupe(uint32_t groupe)
{
    return SurArticle(TableGroupe, groupe, 0u, [](void* a) { return G(a).Contrat; });
}

// Takes the highest level record number among the group's classes. The start value is the floor:
// classes at 3 and 5 give 5, and a group without classes gives 1.
uint32_t NiveauDesClassesDuGroupe()
{
    uint32_t niveau = 1;
    TClasse* c = Article<TClasse>(TableClasse);
    ClassesDuGroupeActuel([&] {
        const uint32_t sien = c->Niveau;
        niveau = std::max(niveau, sien);
        return false;
    });
    return niveau;
}

// True when all the classes of the group belong to the current establishment; the walk stops at
// the first that doesn't. A group without classes is decided by the argument alone: `sansClasses`
// true gives false, and false gives true.
bool ClassesDuGroupeCourantDansEtablissementCourant(bool sansClasses)
{
    void* etablissements = Handle(TableEtablissement);
    const uint32_t courant = etablissements ? XiNumeroCourant(etablissements) : 0;
    bool avecClasses = false;
    const bool autre = ClassesDuGroupeActuel([&] {
        avecClasses = true;
        return Article<TClasse>(TableClasse)->Etablissement != courant;
    });
    return avecClasses ? !autre : !sansClasses;
}

bool GroupeCourantAClasseDEtablissement(uint32_t etablissement)
{
    return ClassesDuGroupeActuel(
        [&] { return Article<TClasse>(TableClasse)->Etablissement == etablissement; });
}

// ---- Walks --------------------------------------------------------------------------------------

bool ParcourirGroupes(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableGroupe, index, routine);
}

bool ParcourirGroupesDeNiveau(uint32_t niveau, const std::function<bool()>& routine)
{
    // No key holds the level, so the walk goes over the table in index 0 and filters. The routine
    // runs only on matching groups, and its true result stops the walk.
    return Parcourir(TableGroupe, 0, [&] { return Courant()->Niveau == niveau && routine(); });
}

bool ParcourirGroupesDeNiveauCourant(const std::function<bool()>& routine)
{
    void* niveaux = Handle(TableNiveau);
    // With no current level the number is 0, and the walk then covers the groups whose level is 0.
    // The counterpart for GEP groups returns false in that case.
    return niveaux && ParcourirGroupesDeNiveau(XiNumeroCourant(niveaux), routine);
}

// Works in two passes, numbers first and calls afterwards, because a routine may change the GEP
// group and so move the record within key 5 during the walk. Returns true as soon as the routine
// does, false at the end or without a table.
bool ParcourirGroupesDeGroupeGEP(uint32_t groupeGEP, const std::function<bool()>& routine)
{
    TGroupe* g = Courant();
    if (!g)
        return false;
    std::vector<uint32_t> groupes;
    {
        XiPositionGuard garde(g);
        // The searched value is written into the current buffer, which overwrites the field of the
        // current group. The guard of this block puts the record back before the second pass
        // starts.
        g->GroupeGEP = groupeGEP;
        XiChercher(g, 5);
        for (bool ok = XiResultat == 1; ok && g->GroupeGEP == groupeGEP; ok = XiSuivant(g, 5))
            groupes.push_back(XiNumeroCourant(g));
    }
    XiPositionGuard garde(g);
    // A group that can no longer be read, for example one deleted by an earlier call of the
    // routine, is skipped.
    for (uint32_t n : groupes)
        if (XiLireArticle(g, n) && routine())
            return true;
    return false;
}

bool ParcourirGroupesDeGroupeGEPCourant(const std::function<bool()>& routine)
{
    void* geps = Handle(TableGroupeGEP);
    return geps && XiNumeroCourant(geps) != 0 && ParcourirGroupesDeGroupeGEP(XiNumeroCourant(geps), routine);
}

uint32_t NombreDeGroupesDeGroupeGEPCourant()
{
    uint32_t nombre = 0;
    ParcourirGroupesDeGroupeGEPCourant([&] {
        ++nombre;
        return false;
    });
    return nombre;
}

bool PourChaqueGroupeDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableGroupe, liste, routine);
}

// Made to serve as a walk routine: it returns false whatever happens, so that the walk goes on.
// The list is sorted and refuses duplicates, so a group met twice is kept once.
bool AjouterGroupeCourantALaListe(TListeCardinaux& liste)
{
    const TGroupe* g = Courant();
    if (EstCourant(g))
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(const_cast<TGroupe*>(g)), liste);
    return false;
}

bool AjouterRangGroupeCourantALaListe(TListeCardinaux& liste)
{
    TGroupe* g = Courant();
    // Stores the position in the name index, not the record number; the two kinds of list must not
    // be mixed.
    if (EstCourant(g))
        AjouterDansListeTrieeSansDoublon(XiPositionCourante(g, 3), liste);
    return false;
}

bool AjouterNomGroupeCourant(std::string& texte)
{
    if (!EstCourant(Courant()))
        return false;
    if (!texte.empty())
        texte += ", ";
    texte += NomGroupeCourant();
    return false;
}

// Touches only a group still at the old level, and returns false so that a walk continues.
bool RemplacerNiveauGroupeCourant(uint32_t ancien, uint32_t nouveau)
{
    const TGroupe* g = Courant();
    if (EstCourant(g) && g->Niveau == ancien)
        ModifierNiveauGroupeCourant(nouveau);
    return false;
}

void RemplacerNiveauGroupesDeClasse(uint32_t classe, uint32_t ancien, uint32_t nouveau)
{
    auto remplacer = [&](uint8_t genre, uint32_t ressource) {
        GroupesAyantComposante(genre, ressource, [&] { return RemplacerNiveauGroupeCourant(ancien, nouveau); });
    };
    // Genres 2 and 3 are the class and the class part. A group can be met several times, once for
    // each component. With a change from 4 to 5, the first visit sets 5 and the next finds no 4 to
    // replace; a group at level 6 is left alone.
    remplacer(2, classe);
    for (uint32_t partie : PartiesDeLaClasse(classe))
        remplacer(3, partie);
}


// ---- Edits --------------------------------------------------------------------------------------

bool AjouterGroupeCourant() { return AjouterCourant(TableGroupe); }

bool CreerGroupe(std::string_view nom)
{
    return Creer(TableGroupe, [&](void* a) { PreparerGroupe(a, nom); });
}

bool ModifierNomGroupeCourant(std::string_view nom)
{
    return Modifier(0x00, [&](TGroupe& g) { PoserTexte(&g, VOK_MEMBRE(TGroupe, Nom), LNom, nom); });
}

bool ModifierNomGroupe(uint32_t groupe, std::string_view nom)
{
    return SurGroupe(groupe, [&] { return ModifierNomGroupeCourant(nom); });
}

bool ModifierEffectifGroupeCourant(int32_t effectif)
{
    return Modifier(0x02, [&](TGroupe& g) { g.Effectif = effectif; });
}

bool ModifierEffectifGroupesDuTableau(TListeCardinaux& liste, int32_t effectif)
{
    // An empty list succeeds at once, without opening a treatment.
    if (liste.Nombre == 0)
        return true;
    // The scope lasts until the function returns, so all the single edits of the list take place
    // within one treatment.
    TreatmentScope traitement(Code(TableGroupe, 2, 0x03));
    return PourChaqueGroupeDuTableau(liste, [&] { return ModifierEffectifGroupeCourant(effectif); });
}

bool ModifierQuotiteServiceGroupeCourant(bool quotite)
{
    return Modifier(0x04, [&](TGroupe& g) { g.QuotiteService = quotite ? 1 : 0; });
}

bool ModifierQuotiteServiceGroupe(uint32_t groupe, bool quotite)
{
    return SurGroupe(groupe, [&] { return ModifierQuotiteServiceGroupeCourant(quotite); });
}

bool ModifierNiveauGroupeCourant(uint32_t niveau)
{
    // 0 is accepted as "no level", which the deletion of a level relies on. Any other number must
    // exist, so that no group is left pointing at an unknown record.
    if (niveau != 0 && !NiveauExiste(niveau))
        return false;
    return Modifier(0x06, [&](TGroupe& g) { g.Niveau = niveau; }, true);
}

bool AffecterNiveauDesClassesAuGroupeCourant() { return ModifierNiveauGroupeCourant(NiveauDesClassesDuGroupe()); }

bool ModifierGroupeGEPGroupeCourant(uint32_t groupeGEP)
{
    if (groupeGEP != 0 && !GroupeGEPExiste(groupeGEP))
        return false;
    // The group keeps its own copy of the GEP group's name. Reference and copy are written in the
    // same edit so that they stay in step, and a reference of 0 empties the name.
    const std::string nom = groupeGEP != 0 ? NomGroupeGEP(groupeGEP) : std::string();
    return Modifier(
        0x08,
        [&](TGroupe& g) {
            g.GroupeGEP = groupeGEP;
            PoserTexte(&g, VOK_MEMBRE(TGroupe, NomGroupeGEP), LNomGEP, nom);
        },
        true);
}

bool ModifierNomGroupeGEPGroupeCourant(std::string_view nom)
{
    return Modifier(0x0A, [&](TGroupe& g) { PoserTexte(&g, VOK_MEMBRE(TGroupe, NomGroupeGEP), LNomGEP, nom); });
}

bool ModifierContratGroupeCourant(uint32_t contrat)
{
    if (contrat != 0 && !ContratExiste(contrat))
        return false;
    return Modifier(0x0C, [&](TGroupe& g) { g.Contrat = contrat; }, true);
}

// ---- Contracts ----------------------------------------------------------------------------------

namespace {
// Whether the contract is the one of code "3"; the contracts' current record kept.
bool EstContratDeCodeTrois(uint32_t contrat)
{
    void* contrats = Handle(TableContrat);
    if (!contrats)
        return false;
    // The search by code moves the contracts' current record, so the guard is set before it.
    XiPositionGuard garde(contrats);
    return ChercherContratDeCode("3") && XiNumeroCourant(contrats) == contrat;
}
} // namespace

// Returns whether the current group's contract is acceptable, and gives in `attendu` the one its
// classes call for. Classes at 7 and 7 give 7: a group at 7 is accepted, and a group at 9 only if
// 7 is the contract of code "3". Classes at 7 and 8 disagree, so `attendu` is the contract without
// code and the answer is false.
bool ContratAttenduDuGroupeCourant(uint32_t& attendu)
{
    const uint32_t sansCode = ContratSansCode();
    attendu = sansCode;
    const TGroupe* g = Courant();
    if (!EstCourant(g))
        return false;
    bool coherent = true;
    ClassesDuGroupeActuel([&] {
        const uint32_t division = Article<TClasse>(TableClasse)->DivisionGEP;
        // One class without a GEP division is enough to leave the group with no expected contract,
        // and the walk stops there.
        if (division == DivisionGEPSansNom()) {
            attendu = sansCode;
            coherent = false;
            return true;
        }
        bool lue = false;
        const uint32_t contrat = ContratDeDivision(division, lue);
        // A division that can't be read has no say, and the next class is looked at.
        if (!lue)
            return false;
        // While nothing is expected yet, the contract of this class becomes the reference for
        // those that follow.
        if (attendu == sansCode) {
            attendu = contrat;
            return false;
        }
        if (contrat == attendu)
            return false;
        attendu = sansCode;
        coherent = false;
        return true;
    });
    const uint32_t contrat = g->Contrat;
    if (coherent && contrat != sansCode && contrat == attendu)
        return true;
    // With no contract on either side there is nothing to compare, and the group isn't accepted.
    if (attendu == sansCode || contrat == sansCode)
        return false;
    return EstContratDeCodeTrois(attendu);
}

bool ContratAttenduEstCodeTrois()
{
    uint32_t attendu = 0;
    if (!ContratAttenduDuGroupeCourant(attendu))
        return false;
    // Asked again because the call above also returns true when the contracts are simply equal,
    // whatever their code.
    return EstContratDeCodeTrois(attendu);
}

void MettreAJourContratGroupeCourant()
{
    if (!EtablissementPriveSTSWeb())
        return;
    const TGroupe* g = Courant();
    if (!EstCourant(g))
        return;
    uint32_t attendu = 0;
    // `attendu` is filled even when the answer is false, and it is the value to write. An accepted
    // group keeps its contract, even one that differs from `attendu`; the second test avoids an
    // edit that would change nothing.
    if (!ContratAttenduDuGroupeCourant(attendu) && attendu != g->Contrat)
        ModifierContratGroupeCourant(attendu);
}

void MettreAJourContratsGroupesDeClasse(uint32_t classe)
{
    if (!EtablissementPriveSTSWeb())
        return;
    void* classes = Handle(TableClasse);
    TGroupe* g = Courant();
    if (!classes || !g)
        return;
    // The class walks and the reading of each group move both tables, while the caller may be in
    // the middle of an edit on the class; both positions come back on return.
    XiPositionGuard gardeClasses(classes);
    XiPositionGuard gardeGroupes(g);
    TListeCardinaux groupes{};
    InitialiserListeCardinaux(groupes);
    // Gathers the groups before touching any of them. One that holds both the class and several of
    // its parts enters the list once and is updated once.
    auto ajouter = [&](uint8_t genre, uint32_t ressource) {
        GroupesAyantComposante(genre, ressource, [&] { return AjouterGroupeCourantALaListe(groupes); });
    };
    ajouter(2, classe);
    for (uint32_t partie : PartiesDeLaClasse(classe))
        ajouter(3, partie);
    for (uint32_t i = 0; i < groupes.Nombre; ++i)
        if (XiLireArticle(g, groupes.Elements[i]))
            MettreAJourContratGroupeCourant();
    // Pairs with InitialiserListeCardinaux above: a new return between the two would have to free
    // the list as well.
    LibererListeCardinaux(groupes);
}

namespace {

// The contract test of the check on the current group.
bool VerifierContratGroupeCourant(bool reparer, bool signaler)
{
    TGroupe* g = Courant();
    // Functions rather than stored results, because both tests run again after the repair, on the
    // changed record.
    auto existe = [g] { return g->Contrat == 0 || ContratExiste(g->Contrat); };
    auto accord = [] {
        uint32_t attendu = 0;
        // A group whose classes give no expected contract passes this test, although
        // ContratAttenduDuGroupeCourant refuses it.
        return ContratAttenduDuGroupeCourant(attendu) || attendu == ContratSansCode();
    };
    if (existe() && accord())
        return true;
    auto dump = [] { return TracerGroupeCourant(uint64_t(1) << 3); };
    if (signaler) {
        if (!existe())
            Signaler("NumeroContrat incorrect pour le groupe " + dump());
        if (!accord())
            Signaler("NumeroContrat incorrect vis \xC3\xA0 vis des composants du groupe " + dump());
    }
    if (!reparer)
        return false;
    uint32_t attendu = 0;
    // Called for `attendu` alone; the result is of no use here, since the contract is already
    // known to be wrong.
    ContratAttenduDuGroupeCourant(attendu);
    ModifierContratGroupeCourant(attendu);
    if (existe() && accord())
        return false;
    if (signaler)
        Signaler(std::string(TableGroupe.correctionImpossible) + dump());
    // Last resort, when the expected contract didn't satisfy both tests. The group may be gone
    // afterwards, so callers must not go on reading it.
    SupprimerGroupeCourant(false);
    return false;
}

} // namespace

bool VerifierContratsGroupes(bool reparer, bool signaler)
{
    if (!EtablissementPriveSTSWeb())
        return true;
    TGroupe* g = Courant();
    if (!g)
        return true;
    bool resultat = true;
    XiPositionGuard garde(g);
    // Goes by a list of numbers and reads each record again, so that a deletion during the check
    // doesn't upset the loop.
    for (uint32_t n : NumerosDansIndex(TableGroupe, 0))
        if (XiLireArticle(g, n) && !VerifierContratGroupeCourant(reparer, signaler))
            resultat = false;
    return resultat;
}

// ---- Uses and deletion --------------------------------------------------------------------------

uint32_t UtilisationGroupeCourant(uint32_t questions) { return UtilisationsCourant(TableGroupe, questions); }

bool SupprimerGroupeCourant(bool forcer) { return SupprimerCourant(TableGroupe, forcer); }

bool SupprimerGroupe(uint32_t groupe) { return Supprimer(TableGroupe, groupe, false); }

bool SupprimerGroupesDuTableau(TListeCardinaux& liste)
{
    // Opened before the loop so that the deletions of the whole list belong to one treatment. Each
    // one is asked for without forcing.
    TreatmentScope traitement(Code(TableGroupe, 3, 0x01));
    return PourChaqueGroupeDuTableau(liste, [] { return SupprimerGroupeCourant(false); });
}

// ---- Old formats, check and dump ------------------------------------------------------------------

void RetraduireReferencesGroupes()
{
    TGroupe* g = Courant();
    if (!g)
        return;
    const uint32_t niveaux = ContexteTable(TableNiveau.nom), geps = ContexteTable(TableGroupeGEP.nom);
    // Works on a copy of the reference. A value of 0 stays 0, and a reference that finds no
    // translation becomes 0 instead of keeping an old number that could now designate another
    // record.
    auto traduire = [](uint32_t v, uint32_t contexte) { return v != 0 && AppliquerTranslation(v, contexte) ? v : 0; };
    XiPositionGuard garde(g);
    // Records are reached by number, so rewriting the GEP group, which is a key, doesn't affect
    // which group comes next.
    for (uint32_t n : NumerosDansIndex(TableGroupe, 0)) {
        if (!XiLireArticle(g, n))
            continue;
        g->Niveau = traduire(g->Niveau, niveaux);
        g->GroupeGEP = traduire(g->GroupeGEP, geps);
        XiModifier(g);
    }
}

// Runs the table's general check first and stops there if it fails. Then each group is tested for
// its level, its GEP group and its contract, in that order. The result is false as soon as one
// fault was met, repaired or not.
bool VerifierTableGroupe(bool reparer, bool signaler)
{
    TGroupe* g = Courant();
    if (!g)
        return true;
    if (!Verifier(TableGroupe, reparer, signaler))
        return false;
    bool resultat = true;
    auto dump = [] { return TracerGroupeCourant(uint64_t(1) << 3); };
    const std::string impossible = TableGroupe.correctionImpossible;
    auto supprimer = [] { SupprimerGroupeCourant(false); };
    XiPositionGuard garde(g);
    for (uint32_t n : NumerosDansIndex(TableGroupe, 0)) {
        if (!XiLireArticle(g, n))
            continue;
        // Captures the buffer and not the value, so that it can be asked again once the repair has
        // changed the level.
        auto niveau = [g] { return g->Niveau == 0 || NiveauExiste(g->Niveau); };
        if (!niveau()) {
            resultat = false;
            VerifierAvecReparation(
                reparer, signaler, "NumeroNiveau incorrect pour le groupe ", impossible, niveau,
                [g] {
                    g->Niveau = NiveauSansLibelle();
                    // The level is written straight to the table here rather than through
                    // ModifierNiveauGroupeCourant, so the base has to be marked as modified
                    // explicitly, and only if the write succeeded.
                    if (XiModifier(g))
                        MarkCurrentBaseModified();
                },
                dump, supprimer);
            // The repair may have ended in a deletion, so the other tests are not run on this
            // group. A second fault in the same group shows up only at the next check.
            continue;
        }
        auto gep = [g] { return g->GroupeGEP == 0 || GroupeGEPExiste(g->GroupeGEP); };
        if (!gep()) {
            resultat = false;
            VerifierAvecReparation(
                reparer, signaler, "NumeroGroupeGEP incorrect pour le groupe ", impossible, gep,
                [] { ModifierGroupeGEPGroupeCourant(GroupeGEPSansNom()); }, dump, supprimer);
            continue;
        }
        if (!VerifierContratGroupeCourant(reparer, signaler))
            resultat = false;
    }
    return resultat;
}

std::string TracerGroupeCourant(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                int32_t indentation)
{
    return TracerCourant(TableGroupe, champs, suffixe, recursif, idents, indentation);
}

std::string TracerGroupe(uint32_t groupe, uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                         int32_t indentation)
{
    return Tracer(TableGroupe, groupe, champs, suffixe, recursif, idents, indentation);
}

} // namespace groupes

