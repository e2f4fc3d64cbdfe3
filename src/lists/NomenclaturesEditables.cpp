/*
 * Lists, names, creates, renames and deletes the entries of small reference lists, through
 * functions that dispatch on the kind of list. Kinds backed by a table take their table, index,
 * name field and message keys from ReglesDe, and their changes work on the table's current record,
 * which Chercher has to set first. Formations and the AHE types have no such rules and go through
 * hooks that may be empty: reads then come back empty and changes fail. LignesAHE reads the AHE
 * types into one shared list, where texts, edits and deletion checks look them up afterwards.
 * Deleting takes two steps: ExaminerSuppression gives the refusal or the question, then
 * SupprimerEntree acts.
 */
#include "lists/NomenclaturesEditables.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace nomenclatures_editables {

using T = TypeListeEdition;
// The literal characters, backslashes included, not a real line break. They join the parts of a
// message built from several translated keys.
const std::string SautDeLigne = "\\crlf\\";

// What a kind over a table of the records answers; the keys are those of its messages.
struct Regles {
    const cadre::Table* Table;
    // The index walked by LignesListeEdition, so it decides the order of the rows.
    int32_t Index;
    uint16_t Membre; // the name shown in the first column
    // Handed to cadre::Texte with the offset in Membre, so both must describe the same field. It
    // is mostly one more than the typing limit given in DescriptionListe: 26 for 25, 31 for 30,
    // 101 for 100. Statuts differs, with 51 here and 25 there.
    uint16_t Largeur;
    // Built-in (bit 0) and the forbidding uses, in the order they are tested, with their keys.
    std::vector<std::pair<uint32_t, const char*>> Interdictions;
    // Uses that only warn, the first that holds shown.
    std::vector<std::pair<uint32_t, const char*>> Avertissements;
    // Key of the question asked before a deletion. ExaminerSuppression also puts it after a
    // warning, on a second line.
    const char* Confirmation;
    // Key shown when Creer fails. It is translated without a null test, so every kind needs one.
    const char* EchecCreation;
    const char* EchecRenommage; // null: refused silently
    // Kinds 0, 1, 2 and 4 refuse renaming a built-in entry themselves, with its key.
    const char* RenommageIntegre;
};

// The records are function statics, so the pointer stays valid for the whole run. Null means a
// kind without a table of its own here (Formations and both AHE lists), and callers must treat
// those kinds before using the rules or accept the null answer.
const Regles* ReglesDe(T type)
{
    using namespace Utilisation;
    // The first number of each pair is a mask, not a bit number, because ExaminerSuppression
    // combines the masks with OR and tests them with AND. An entry that is both built-in and used
    // by a teacher matches 1 and 2; the message for 1 is shown, being first in the list.
    static const Regles grades{&TableGrade, 3, offsetof(TNomenclatureProfesseur, Libelle), 26,
                               {{1, "FicLstSelectionRefGradeParDefaut"}, {2, "FicLstSelectionRefGradeParInfosProfesseur"}},
                               {}, "FicLstSelectionSupprimerGrade", "FicLstEditionModificationImpossibleGrade",
                               "FicLstEditionModificationImpossibleGrade", "FicLstSelectionRefGradeParDefaut"};
    static const Regles affectations{
        &TableModaliteAffectation, 3, offsetof(TNomenclatureProfesseur, Libelle), 26,
        {{1, "FicLstSelectionRefModaliteAffectationParDefaut"}, {2, "FicLstSelectionRefModaliteAffectationParInfosProfesseur"}},
        {}, "FicLstSelectionSupprimerMAff", "FicLstSelectionModificationImpossibleMAff",
        "FicLstSelectionModificationImpossibleMAff", "FicLstSelectionRefModaliteAffectationParDefaut"};
    static const Regles services{
        &TableModaliteService, 3, offsetof(TNomenclatureProfesseur, Libelle), 26,
        {{1, "FicLstSelectionRefModaliteServiceParDefaut"}, {2, "FicLstSelectionRefModaliteServiceParInfosProfesseur"}},
        {}, "FicLstSelectionSupprimerMservice", "FicLstSelectionModificationImpossibleMService",
        "FicLstSelectionModificationImpossibleMService", "FicLstSelectionRefModaliteServiceParDefaut"};
    // No use by a teacher is listed, so only a built-in function is refused deletion; for the
    // others the confirmation question is asked directly.
    static const Regles fonctions{&TableFonctionProf, 3, offsetof(TFonctionProf, Libelle), 26,
                                  {{1, "FicLstSelectionRefFonctionProfParDefaut"}}, {},
                                  "FicLstSelectionSupprimerFonction", "FicLstSelectionModificationImpossibleFonction",
                                  "FicLstSelectionModificationImpossibleFonction", nullptr};
    static const Regles natures{&TableNatureSupport, 3, offsetof(TNomenclatureProfesseur, Libelle), 26,
                                {{1, "FicLstSelectionRefNatureSupportParDefaut"}}, {},
                                "FicLstSelectionSupprimerNatureSupport", "FicLstSelectionModificationImpossibleNature",
                                "FicLstSelectionModificationImpossibleNature", "FicLstSelectionRefNatureSupportParDefaut"};
    // Built-in entries cannot be deleted, but the null last member means that ModifierEntree does
    // not stop their renaming itself: the outcome rests on
    // ModifierLibelleGenreEtablissementCourant.
    static const Regles genres{&TableGenreEtablissement, 3, offsetof(TGenreEtablissement, Libelle), 26,
                               {{1, "FicLstSelectionRefGenreEtablissementParDefaut"},
                                {GenreEtablissementEtablissement, "FicLstSelectionSuppressionImpossibleTypeEtab"}},
                               {}, "FicLstSelectionSupprimerGenreEtab", "FicLstSelectionModificationImpossibleTypeEtab",
                               "FicLstSelectionModificationImpossibleTypeEtab", nullptr};
    // BitUtilisationLieu holds bit numbers, hence the shifts that turn them into masks. With no
    // forbidding use, a place still used by a student can be deleted after a warning.
    static const Regles lieux{&TableLieu, 3, offsetof(TLieu, Libelle), 31, {},
                              {{1u << BitUtilisationLieu::Eleve, "WinAffInfosEleveIdentLieuUtiliseDansFicheDUnEleve"},
                               {1u << BitUtilisationLieu::EleveGEP, "WinAffInfosEleveIdentLieuUtiliseDansFicheDUnEleveGEP"}},
                              "WinAffInfosEleveIdentLieuConfirmerSuppressionLieu", "WinConstNomDejaDansListe", nullptr,
                              nullptr};
    static const Regles villes{&TableVille, 3, offsetof(TVille, Libelle), 31, {},
                               {{VilleEleve, "WinAffInfosEleveIdentVilleUtiliseDansFicheDUnEleve"},
                                {VilleEleveGEP, "WinAffInfosEleveIdentVilleUtiliseDansFicheDUnEleveGEP"},
                                {VilleResponsable, "WinAffInfosEleveIdentVilleUtiliseDansFicheDUnResponsable"},
                                {VilleInfosProfesseur, "WinAffInfosEleveIdentVilleUtiliseDansFicheDUnProfesseur"}},
                               "WinAffInfosEleveIdentVilleConfirmerSuppressionVille", "WinConstNomDejaDansListe",
                               nullptr, nullptr};
    // Both use lists stay empty because countries do not follow the common path:
    // ExaminerSuppression asks PaysCourantUtilise and lets RefusPays word the reasons.
    static const Regles pays{&TablePays, 3, offsetof(TPays, Nom), 31, {}, {}, "FicLstSelectionSupprimerPays",
                             "WinConstNomDejaDansListe", "WinConstNomDejaDansListe", nullptr};
    static const Regles statuts{&TableStatut, 4, offsetof(TStatut, Libelle), 51,
                                {{StatutParDefaut, "FicLstSelectionRefStatutParDefaut"},
                                 {StatutProfesseur, "FicLstSelectionRefStatutParProfesseur"}},
                                {}, "FicLstSelectionSupprimerStatut", "FicLstSelectionModificationImpossibleStatut",
                                "FicLstSelectionModificationImpossibleStatut", nullptr};
    static const Regles vs{&TableEtablissementVS, 3, offsetof(TEtablissementVS, Nom), 101,
                           {{1, "FicLstSelectionRefEtablissementVSParDefaut"},
                            {EtablissementVSProfesseur, "FicLstSelectionRefEtablissementVSParProfesseur"}},
                           {}, "FicLstSelectionSupprimerEtablissementVS",
                           "FicLstSelectionModificationImpossibleEtablissementVS",
                           "FicLstSelectionModificationImpossibleEtablissementVS", nullptr};
    // Built-in regimes are refused, while uses by students only warn. When both uses hold, the
    // student's warning hides the GEP one, as the first match ends the search.
    static const Regles regimes{&TableRegime, 3, offsetof(TRegime, LibelleLong), 41,
                                {{1, "FicLstSelectionSuppressionImpossible"}},
                                {{RegimeEleve, "WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleve"},
                                 {RegimeEleveGEP, "WinAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleveGEP"}},
                                "WinAffInfosEleveIdentRegimeConfirmerSuppressionRegime", "WinConstNomDejaDansListe",
                                nullptr, nullptr};
    // The name shown is the short code, so the width is 4. The description is a second column with
    // its own accessors in TexteEntree and ModifierTexte.
    static const Regles sorties{&TableRegimeSortie, 3, offsetof(TRegimeSortie, Code), 4,
                                {{1, "FicLstSelectionSuppressionImpossible"}},
                                {{Utilisation::RegimeSortieEleve, "WinAffInfosEleveIdentRegimeSortieUtiliseDansFicheDUnEleve"}},
                                "WinAffInfosEleveIdentRegimeSortieConfirmerSuppressionRegime",
                                "WinConstNomDejaDansListe", nullptr, nullptr};
    switch (type) {
    case T::Grades: return &grades;
    case T::ModalitesAffectation: return &affectations;
    case T::ModalitesService: return &services;
    case T::Fonctions: return &fonctions;
    case T::NaturesSupport: return &natures;
    case T::TypesEtablissement: return &genres;
    case T::Lieux: return &lieux;
    case T::Villes: return &villes;
    // Both kinds edit the same table of countries; they differ in their columns, in what Creer
    // passes on and in which refusals are told.
    case T::Nationalites:
    case T::Pays: return &pays;
    case T::Statuts: return &statuts;
    case T::EtablissementsVS: return &vs;
    case T::Regimes: return &regimes;
    case T::RegimesSortie: return &sorties;
    default: return nullptr;
    }
}

// Article 0 stands for no entry and is refused without touching the table. Otherwise the record
// found becomes the current one, which the modifiers and the use checks called afterwards depend
// on.
bool Chercher(const Regles& r, uint32_t article) { return article != 0 && cadre::Chercher(*r.Table, article); }

std::string Nom(const Regles& r, uint32_t article) { return cadre::Texte(*r.Table, article, r.Membre, r.Largeur); }

// Rows left out: placeholders of the regimes and exit regimes, kinds of establishment without a label.
bool LaisseDeCote(T type, const Regles& r, uint32_t article)
{
    switch (type) {
    case T::TypesEtablissement:
    case T::Regimes:
    case T::RegimesSortie: return Nom(r, article).empty();
    default: return false;
    }
}

// No article is passed: the text goes to the current record, so the caller must have run Chercher
// on the right entry. The column matters only for Nationalites and RegimesSortie; the other kinds
// have a single editable text here.
bool ModifierTexte(T type, int32_t colonne, const std::string& texte)
{
    switch (type) {
    case T::Grades: return ModifierLibelleGrade(texte);
    case T::ModalitesAffectation: return ModifierLibelleModaliteAffectation(texte);
    case T::ModalitesService: return ModifierLibelleModaliteService(texte);
    case T::Fonctions: return ModifierLibelleFonctionProfCourante(texte);
    case T::NaturesSupport: return ModifierLibelleNatureSupport(texte);
    case T::TypesEtablissement: return ModifierLibelleGenreEtablissementCourant(texte);
    case T::Lieux: return ModifierLibelleLieuCourant(texte);
    case T::Villes: return ModifierLibelleVilleCourante(texte);
    case T::Nationalites:
        return colonne == 0 ? ModifierCodePaysCourant(texte)
             : colonne == 1 ? ModifierNomPaysCourant(texte)
                            : ModifierNationalitePaysCourant(texte);
    case T::Pays: return ModifierNomPaysCourant(texte);
    case T::Statuts: return ModifierLibelleStatutCourant(texte);
    case T::EtablissementsVS: return ModifierNomEtablissementVSCourant(texte);
    case T::Regimes: return ModifierLibelleLongRegimeCourant(texte);
    case T::RegimesSortie:
        return colonne == 0 ? ModifierCodeRegimeSortieCourant(texte) : ModifierDescriptionRegimeSortieCourante(texte);
    default: return false;
    }
}

// The texts come in the order of the list's columns, and a missing one counts as empty, so a short
// vector is accepted. Kinds without a table give false.
bool Creer(T type, const std::vector<std::string>& t)
{
    auto texte = [&](size_t i) { return i < t.size() ? t[i] : std::string(); };
    switch (type) {
    case T::Grades: return CreerGrade(texte(0));
    case T::ModalitesAffectation: return CreerModaliteAffectation(texte(0));
    case T::ModalitesService: return CreerModaliteService(texte(0));
    case T::Fonctions: return CreerFonctionProf(texte(0));
    case T::NaturesSupport: return CreerNatureSupport(texte(0));
    case T::TypesEtablissement: return CreerGenreEtablissement(texte(0));
    case T::Lieux: return CreerLieu(texte(0));
    case T::Villes: return CreerVille(texte(0));
    // The columns are code, name, nationality, while CreerPays takes name, nationality, code.
    // Texts "FR", "France", "Française" are therefore passed as "France", "Française", "FR".
    case T::Nationalites: return CreerPays(texte(1), texte(2), texte(0));
    case T::Pays: return CreerPays(texte(0), texte(0), "");
    case T::Statuts: return CreerStatut(texte(0), StatutKindDefinitif, false);
    case T::EtablissementsVS: return CreerEtablissementVS(texte(0));
    case T::Regimes: return CreerRegime(texte(0));
    case T::RegimesSortie: return CreerRegimeSortie(texte(0), texte(1));
    default: return false;
    }
}

// Countries: why a deletion is refused, one line per reason (the guardians' examination stops there).
std::string RefusPays(uint32_t utilisations)
{
    // The uses of countries are bit numbers, unlike the masks in Regles. The shift binds tighter
    // than the AND, so this reads bit number bit of the word.
    auto tient = [&](uint32_t bit) { return (utilisations >> bit & 1u) != 0; };
    std::vector<std::string> lignes;
    // A use by a guardian gives one line and hides the other reasons. Without it, the four
    // remaining tests add up: a country used by a place and by a teacher yields two lines.
    if (tient(BitUtilisationPays::Responsable))
        lignes.push_back(TraduireCle("FicLstSelectionRefPaysParResponsable"));
    else {
        if (tient(BitUtilisationPays::ElevePays))
            lignes.push_back(TraduireCle("FicLstSelectionRefPaysParAdresseEleve"));
        if (tient(BitUtilisationPays::EleveGEPNationalite))
            lignes.push_back(TraduireCle("FicLstSelectionRefPaysParEleveGEP"));
        if (tient(BitUtilisationPays::Lieu))
            lignes.push_back(TraduireCle("FicLstSelectionRefPaysParRefPaysParLieu"));
        if (tient(BitUtilisationPays::InfosProfesseur))
            lignes.push_back(TraduireCle("FicLstSelectionRefPaysParInfosProfesseur"));
    }
    std::string texte;
    for (const std::string& l : lignes)
        texte += (texte.empty() ? "" : SautDeLigne) + l;
    // Empty means that nothing forbids the deletion; ExaminerSuppression relies on this to go on
    // to the question.
    return texte;
}

// ---- AHE types ----

std::vector<TypeAHE>& TypesLus()
{
    static std::vector<TypeAHE> types;
    return types;
}

// AHE durations are handled as fractions of a day: 6 hours are 0.25.
constexpr double JoursParHeure = 1.0 / 24.0;

// A deletion that is allowed once the user agrees: not forbidden, the given text as question, and
// no title.
ExamenSuppression ConfirmationSimple(std::string texte) { return {false, std::move(texte), std::string()}; }

} // namespace nomenclatures_editables

using namespace nomenclatures_editables;

const DescriptionListeEdition& DescriptionListe(TypeListeEdition type)
{
    // The AHE lists of the school and of the academy show the same columns.
    static const std::vector<ColonneListeEdition> ColonnesAHE{{"0", 41, false, 4, "FicLstEditionCode"},
                                                             {"1", 90, false, 10, "FicLstEditionLibelleCourt"},
                                                             {"2", 285, false, 40, "FicLstEditionLibelleLong"},
                                                             {"3", 55, false, 0, "FicLstEditionHeures"}};
    // Indexed by the value of the kind, so the entries must keep the exact order of
    // TypeListeEdition. An entry inserted elsewhere would give the following kinds the columns of
    // their neighbours.
    static const DescriptionListeEdition descriptions[NombreTypesListeEdition] = {
        {"FicLstEditionGrades", {{"0", 25, true, 25, nullptr}}, false, "FicLstEditionAucun", false},
        {"FicLstEditionModalitesAffectation", {{"0", 25, true, 25, nullptr}}, false, "FicLstEditionAucune", false},
        {"FicLstEditionModalitesService", {{"0", 25, true, 25, nullptr}}, false, "FicLstEditionAucune", false},
        {"FicLstEditionFonctions", {{"0", 25, true, 25, nullptr}}, false, "FicLstEditionAucune", false},
        {"FicLstEditionNaturesSupport", {{"0", 25, true, 25, nullptr}}, false, "FicLstEditionAucune", false},
        {"FicLstEditionDétailAHEEProfesseurs", ColonnesAHE, true, nullptr, true},
        {"FicLstEditionDétailAHEAProfesseurs", ColonnesAHE, true, nullptr, true},
        {"FicLstEditionTypesEtablissement", {{"0", 171, false, 25, nullptr}}, false, "FicLstEditionAucun", false},
        {"FicLstEditionLieux", {{"0", 30, true, 30, nullptr}}, false, nullptr, false},
        {"FicLstEditionVille", {{"0", 30, true, 30, nullptr}}, false, nullptr, false},
        {"FicLstEditionNationalites",
         {{"0", 40, false, 3, "WinConstCode"},
          {"1", 200, false, 30, "WinAffInfosEleveIdentPays"},
          {"2", 200, false, 30, "WinAffInfosEleveIdentNationalite"}},
         true, nullptr, true},
        {"FicLstEditionPays", {{"1", 200, false, 30, "WinAffInfosEleveIdentPays"}}, true, nullptr, false},
        {"FicLstEditionFormation",
         {{"0", 60, false, 6, "WinAffInfosEleveIdentCode1"},
          {"1", 60, false, 5, "WinAffInfosEleveIdentCode2"},
          {"2", 300, false, 40, "WinConstLibelle"}},
         true, "FicLstEditionAucun", true},
        {"FicLstEditionStatuts",
         {{"0", 25, true, 25, "FicLstEditionStatutLibelle"}, {"1", 50, false, 0, "FicLstEditionStatutTRMD"}},
         true, nullptr, false},
        {"FicLstEditionEtablissementVS", {{"0", 400, false, 100, nullptr}}, false, nullptr, false},
        {"FicLstEditionRegimes", {{"0", 40, true, 40, nullptr}}, false, nullptr, false},
        {"FicLstEditionRegimesSortie",
         {{"0", 40, false, 3, "WinAffInfosEleveIdentRegimeSortieCode"},
          {"1", 250, false, 255, "WinAffInfosEleveIdentRegimeSortieDescription"}},
         true, nullptr, true},
    };
    // A value past the end, or a negative one once converted to size_t, falls back on the last
    // description instead of reading outside the array.
    return descriptions[std::min<size_t>(static_cast<size_t>(type), NombreTypesListeEdition - 1)];
}

std::vector<LigneEdition> LignesListeEdition(TypeListeEdition type)
{
    std::vector<LigneEdition> lignes;
    // No teachers are given, so every type counts as unassigned and the rows keep the order of the
    // hook. This call also refreshes the shared list that TexteEntree reads.
    if (type == T::AHEEtablissement || type == T::AHEAcademie)
        return LignesAHE(type, {});
    if (type == T::Formations) {
        const auto& formations = CrochetsDesFormationsEditables().Formations;
        uint32_t ordre = 0;
        if (formations)
            for (uint32_t mef : formations())
                lignes.push_back({mef, ++ordre});
        return lignes;
    }
    const Regles* r = ReglesDe(type);
    // A table without a handle gives an empty list, as does a kind without rules.
    if (r == nullptr || cadre::Handle(*r->Table) == nullptr)
        return lignes;
    uint32_t ordre = 0;
    for (uint32_t article : cadre::NumerosDansIndex(*r->Table, r->Index)) {
        // The rank counts the rows left out as well. If the second of three regimes has no name,
        // the two rows returned carry 1 and 3.
        ++ordre;
        if (!LaisseDeCote(type, *r, article))
            lignes.push_back({article, ordre});
    }
    return lignes;
}

// An unknown entry gives an empty text in most paths. The column is ignored by the kinds that fall
// in the default case, such as Pays, whose only column is the name.
std::string TexteEntree(TypeListeEdition type, uint32_t article, int32_t colonne)
{
    if (type == T::Formations) {
        const auto& texte = CrochetsDesFormationsEditables().Texte;
        return texte ? texte(article, colonne) : std::string();
    }
    if (type == T::AHEEtablissement || type == T::AHEAcademie) {
        // Reads the shared list, not the hook, so LignesAHE must have run for this list first.
        // Column 3, the hours, comes back empty because hours depend on the teachers selected.
        const TypeAHE* t = TypeAHEDeLigne(article);
        if (t == nullptr)
            return {};
        return colonne == 0 ? t->Code : colonne == 1 ? t->Libelle : colonne == 2 ? t->LibelleLong : std::string();
    }
    const Regles* r = ReglesDe(type);
    if (r == nullptr || article == 0)
        return {};
    switch (type) {
    case T::Nationalites:
        return colonne == 0 ? CodePays(article) : colonne == 1 ? NomPays(article) : NationalitePays(article);
    case T::Statuts: return colonne == 0 ? LibelleStatut(article) : TexteStatutTRMD(article);
    case T::RegimesSortie: return colonne == 0 ? CodeRegimeSortie(article) : DescriptionRegimeSortie(article);
    default: return Nom(*r, article);
    }
}

// The table's own protege function judges the record just found, so the search has to come before
// it. A table without that function has no built-in entries as far as this answer goes.
bool EntreeIntegree(TypeListeEdition type, uint32_t article)
{
    const Regles* r = ReglesDe(type);
    if (r == nullptr || r->Table->protege == nullptr || !Chercher(*r, article))
        return false;
    return r->Table->protege(cadre::Handle(*r->Table));
}

// For a table kind the search itself does the work. For Formations and the AHE types an empty hook
// counts as a failure.
bool RendreEntreeCourante(TypeListeEdition type, uint32_t article)
{
    if (type == T::Formations) {
        const auto& f = CrochetsDesFormationsEditables().RendreCourant;
        return f && f(article);
    }
    if (type == T::AHEEtablissement || type == T::AHEAcademie) {
        const auto& f = CrochetsDesTypesAHE().RendreCourant;
        return f && f(article);
    }
    const Regles* r = ReglesDe(type);
    return r != nullptr && Chercher(*r, article);
}

// Gives 0 when the table is not open, and also for Formations and the AHE types, whose current
// entry is not known here.
uint32_t EntreeCourante(TypeListeEdition type)
{
    const Regles* r = ReglesDe(type);
    void* h = r != nullptr ? cadre::Handle(*r->Table) : nullptr;
    return h != nullptr ? XiNumeroCourant(h) : 0;
}

ResultatEdition CreerEntree(TypeListeEdition type, const std::vector<std::string>& textes)
{
    if (type == T::Formations) {
        const auto& creer = CrochetsDesFormationsEditables().Creer;
        auto t = [&](size_t i) { return i < textes.size() ? textes[i] : std::string(); };
        // A missing hook and a refused creation give the same message.
        if (creer && creer(t(0), t(1), t(2)))
            return {};
        return ResultatEdition::Refus(TraduireCle("WinConstNomDejaDansListe"));
    }
    const Regles* r = ReglesDe(type);
    if (r == nullptr)
        return ResultatEdition::Refus({}, false);
    // The country of kind 11 takes its name as nationality: an existing nationality refuses it.
    if (Creer(type, textes))
        return {};
    // AHE types never get this far, having no rules: they are created by CreerTypeAHE, which needs
    // a short and a long label.
    return ResultatEdition::Refus(TraduireCle(r->EchecCreation));
}

ResultatEdition ModifierEntree(TypeListeEdition type, uint32_t article, int32_t colonne, const std::string& texte)
{
    if (type == T::Formations) {
        const auto& modifier = CrochetsDesFormationsEditables().Modifier;
        return modifier && modifier(article, colonne, texte) ? ResultatEdition{} : ResultatEdition::Refus({}, true);
    }
    const Regles* r = ReglesDe(type);
    // Besides checking that the entry exists, the search makes it current for ModifierTexte, which
    // receives no article.
    if (r == nullptr || !Chercher(*r, article))
        return ResultatEdition::Refus({}, false);
    // Tested before the comparison of texts, so even an unchanged text is refused on a built-in
    // entry of these kinds.
    if (r->RenommageIntegre != nullptr && EntreeIntegree(type, article))
        return ResultatEdition::Refus(TraduireCle(r->RenommageIntegre) + SautDeLigne +
                                      TraduireCle("FicLstSelectionModificationImpossible"));
    // An unchanged text succeeds without any write.
    if (texte == TexteEntree(type, article, colonne))
        return {};
    if (ModifierTexte(type, colonne, texte))
        return {};
    // Kind 10: only the nationality's refusal is told; kinds 8, 9, 15 and 16 keep the old text silently.
    const bool dire = type == T::Nationalites ? colonne == 2 : r->EchecRenommage != nullptr;
    return ResultatEdition::Refus(dire ? TraduireCle(r->EchecRenommage ? r->EchecRenommage : r->EchecCreation)
                                       : std::string(),
                                  dire);
}

// For Nationalites only the nationality column answers true, whereas Pays answers true whatever
// the column. Lieux, Villes, the two regime kinds, Formations and the AHE types give false.
bool RemplirApresModification(TypeListeEdition type, int32_t colonne)
{
    switch (type) {
    case T::Grades:
    case T::ModalitesAffectation:
    case T::ModalitesService:
    case T::Fonctions:
    case T::NaturesSupport:
    case T::TypesEtablissement:
    case T::Statuts:
    case T::EtablissementsVS: return true;
    case T::Nationalites: return colonne == 2;
    case T::Pays: return true;
    default: return false;
    }
}

// Changes nothing in the tables' contents: it answers either a refusal with its reason or a
// question to ask. For a table kind the entry examined becomes current. An entry that is not found
// is refused with an empty text.
ExamenSuppression ExaminerSuppression(TypeListeEdition type, uint32_t article)
{
    const std::string titre = TraduireCle("FicLstSelectionSuppressionImpossible");
    if (type == T::AHEEtablissement || type == T::AHEAcademie)
        return ExaminerSuppressionAHE(article);
    if (type == T::Formations) {
        const auto& f = CrochetsDesFormationsEditables();
        // Without the hook no use is known and u is 0, which leads to the last and most detailed
        // question. The bits are tested from the strongest: 1 forbids, 2 warns, 4 asks the plain
        // question. So u = 6 gives the warning, since 2 is tested before 4.
        const uint32_t u = f.Utilisations ? f.Utilisations(article) : 0;
        if ((u & 1u) != 0)
            return {true, TraduireCle("FicListeMEFImpossibleClasse"), std::string()};
        const std::string question = TraduireCle("FicListeMEFVoulezVousSupprimer");
        if ((u & 2u) != 0)
            return ConfirmationSimple(TraduireCle("WinAffInfosEleveIdentFormationUtiliseeDansFicheDUnEleve") +
                                      SautDeLigne + question);
        if ((u & 4u) != 0)
            return ConfirmationSimple(question);
        const std::string logiciel = f.NomLogicielEleves ? f.NomLogicielEleves() : std::string("GEP");
        // Column 2 of a formation is its label, placed inside the sentence between the two
        // translated parts.
        return ConfirmationSimple(TraduireCle("FicListeMEFAttention") + " " + TexteEntree(type, article, 2) + " " +
                                  TraduireCleFormat("FicListeMEFCreeDepuisGEP", {logiciel}) + SautDeLigne + question);
    }
    const Regles* r = ReglesDe(type);
    if (r == nullptr || !Chercher(*r, article))
        return {true, std::string(), titre};
    if (type == T::Nationalites || type == T::Pays) {
        // All uses are asked for at once, because the same word serves both the refusals and the
        // warning below. It concerns the current country, set by the search above.
        const uint32_t u = PaysCourantUtilise(~uint32_t(0));
        const std::string refus = RefusPays(u);
        if (!refus.empty())
            return {true, refus, titre};
        const std::string question = TraduireCle(r->Confirmation);
        // A student's nationality only warns. It is absent from RefusPays, so it is looked at only
        // once no forbidding use was found.
        if ((u >> BitUtilisationPays::ElevePaysNat & 1u) != 0)
            return ConfirmationSimple(TraduireCle("FicLstSelectionRefPaysParEleve") + SautDeLigne + question);
        return ConfirmationSimple(question);
    }
    // Only the uses that have a message are asked for. For Grades the mask is 1 | 2 = 3; for Lieux
    // it is built from the warnings alone.
    uint32_t demandees = 0;
    for (const auto& [bit, cle] : r->Interdictions)
        demandees |= bit;
    for (const auto& [bit, cle] : r->Avertissements)
        demandees |= bit;
    const uint32_t u = cadre::UtilisationsCourant(*r->Table, demandees);
    // Forbidding uses are looked at before any warning, whatever their bits, so a warning never
    // hides a refusal.
    for (const auto& [bit, cle] : r->Interdictions)
        if ((u & bit) != 0)
            return {true, TraduireCle(cle), titre};
    for (const auto& [bit, cle] : r->Avertissements)
        if ((u & bit) != 0)
            return ConfirmationSimple(TraduireCle(cle) + SautDeLigne + TraduireCle(r->Confirmation));
    return ConfirmationSimple(TraduireCle(r->Confirmation));
}

bool SupprimerEntree(TypeListeEdition type, uint32_t article)
{
    if (type == T::AHEEtablissement || type == T::AHEAcademie) {
        const auto& f = CrochetsDesTypesAHE().Supprimer;
        return f && f(article);
    }
    if (type == T::Formations) {
        const auto& f = CrochetsDesFormationsEditables().Supprimer;
        return f && f(article);
    }
    const Regles* r = ReglesDe(type);
    // The examination is made again here, so a table entry that is forbidden stays even if the
    // caller skipped the question. Warnings do not block: asking the user remains the caller's
    // task.
    if (r == nullptr || !Chercher(*r, article) || ExaminerSuppression(type, article).Interdite)
        return false;
    return cadre::Supprimer(*r->Table, article, false);
}

bool BasculerStatutTRMD(uint32_t statut)
{
    // The order of the tests matters: StatutCourantParDefaut looks at the current record, which
    // the search before it sets. Default statuses keep their value.
    if (statut == 0 || !cadre::Chercher(TableStatut, statut) || StatutCourantParDefaut())
        return false;
    const TStatut* s = cadre::Article<TStatut>(TableStatut);
    // Goes round the three values 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 gives 0.
    // TexteStatutTRMD shows a text for 0 and 1 and nothing for 2.
    return s != nullptr && ModifierStatutStatutCourant(static_cast<uint8_t>((s->Statut + 1) % 3));
}

std::string TexteStatutTRMD(uint32_t statut)
{
    return cadre::SurArticle(TableStatut, statut, std::string(), [](const void* a) {
        const uint8_t s = static_cast<const TStatut*>(a)->Statut;
        return s == 0   ? TraduireCle("WinAffProfesseurStatutTRMDDefinitif")
               : s == 1 ? TraduireCle("WinAffProfesseurStatutTRMDProvisoire")
                        : std::string();
    });
}

// Gives a row number counted from 1; 0 for an empty list and for kinds other than Villes and Pays.
// The first row at or after the text wins, case aside, which presumes rows in ascending order of
// text. With Lyon, Nantes and Paris, "m" gives 2, and "z" gives 3, the last row.
int32_t RechercherLigneEdition(TypeListeEdition type, const std::vector<LigneEdition>& lignes,
                               const std::string& texte)
{
    if ((type != T::Villes && type != T::Pays) || lignes.empty())
        return 0;
    const std::u16string cherche = TChaineUnicode::Utf8ToWide(texte);
    for (size_t i = 0; i < lignes.size(); ++i)
        if (ComparerTextesSansCasse(TChaineUnicode::Utf8ToWide(TexteEntree(type, lignes[i].Article, 0)), cherche) >= 0)
            return static_cast<int32_t>(i + 1);
    return static_cast<int32_t>(lignes.size());
}

// ---- AHE and discharge types ----

CrochetsTypesAHE& CrochetsDesTypesAHE()
{
    static CrochetsTypesAHE crochets;
    return crochets;
}

CrochetsFormationsEditables& CrochetsDesFormationsEditables()
{
    static CrochetsFormationsEditables crochets;
    return crochets;
}

// 1 for the academy's list and 0 otherwise; RefusAHE reads the same two values.
uint8_t GenreAHE(TypeListeEdition type) { return type == T::AHEAcademie ? 1 : 0; }

// Returned by reference so that callers set it directly; it is off at the start and kept for the
// whole run. Setting it does not change rows already read: LignesAHE has to run again.
bool& FiltreAHECompatiblesSCONET()
{
    static bool filtre = false;
    return filtre;
}

bool AHEDistingueesSCONET() { return TexteOrigineConstructionEtablissementCourant() == "STSWEB"; }

// The filter needs three things at once: the school's list, the setting turned on, and a school
// whose data origin is STSWEB. The academy's list is therefore always complete.
bool FiltreAHEApplique(TypeListeEdition type)
{
    return type == T::AHEEtablissement && FiltreAHECompatiblesSCONET() && AHEDistingueesSCONET();
}

// Adds up the durations of one teacher over all types of the list, without regard to the filter.
// Tous is the sum of Compatibles and Autres, in fractions of a day. Without either hook, or for
// teacher 0, all totals keep their initial values.
TotauxAHE TotalAHEProfesseur(TypeListeEdition type, uint32_t professeur)
{
    TotauxAHE totaux;
    const auto& lire = CrochetsDesTypesAHE().Types;
    const auto& duree = CrochetsDesTypesAHE().Duree;
    if (!lire || !duree || professeur == 0)
        return totaux;
    for (const TypeAHE& t : lire(GenreAHE(type))) {
        double d = 0;
        // A false answer means that the teacher has no duration for this type, which is then left
        // out of the sums.
        if (!duree(professeur, t.Article, d))
            continue;
        totaux.Tous += d;
        (t.DepuisGEP ? totaux.Compatibles : totaux.Autres) += d;
    }
    return totaux;
}

std::string LibelleAHENormalise(const std::string& texte) { return NomEnAscii(texte); }

// Rebuilds the shared list at each call, even when the hook is empty, so pointers obtained earlier
// from TypeAHEDeLigne no longer hold.
std::vector<LigneEdition> LignesAHE(TypeListeEdition type, const std::vector<uint32_t>& professeurs)
{
    std::vector<LigneEdition> lignes;
    std::vector<TypeAHE>& types = TypesLus();
    types.clear();
    const auto& lire = CrochetsDesTypesAHE().Types;
    if (!lire)
        return lignes;
    const bool filtre = FiltreAHEApplique(type);
    uint32_t position = 0;
    for (TypeAHE& t : lire(GenreAHE(type))) {
        // Counted before the filter, so a type keeps the same rank whether or not others are
        // hidden.
        ++position;
        if (filtre && !t.DepuisGEP)
            continue;
        const bool affecte = TypeAHEAffecte(t.Article, professeurs);
        // Types held by one of the teachers come first, each group in its original order. With
        // three types of which only the third is assigned, the ranks are 1000, 2000 and 3, and the
        // third row moves to the top. This grouping presumes fewer than a thousand types.
        lignes.push_back({t.Article, affecte ? position : position * 1000});
        // Moved last, once its article has served for the row. The shared list keeps the order of
        // the hook and not that of the sorted rows, hence the lookup by article.
        types.push_back(std::move(t));
    }
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneEdition& a, const LigneEdition& b) {
        return a.Ordre != b.Ordre ? a.Ordre < b.Ordre : a.Article < b.Article;
    });
    return lignes;
}

// The pointer leads into the shared list and holds only until the next LignesAHE. Null also covers
// a type hidden by the filter.
const TypeAHE* TypeAHEDeLigne(uint32_t article)
{
    for (const TypeAHE& t : TypesLus())
        if (t.Article == article)
            return &t;
    return nullptr;
}

// True as soon as one teacher has the type; the duration itself is not looked at, so one of zero
// counts if the hook answers true. No teachers, or no hook, gives false.
bool TypeAHEAffecte(uint32_t article, const std::vector<uint32_t>& professeurs)
{
    const auto& duree = CrochetsDesTypesAHE().Duree;
    double d = 0;
    return duree && std::any_of(professeurs.begin(), professeurs.end(),
                                [&](uint32_t p) { return duree(p, article, d); });
}

// Gives the text common to all the teachers, and in depart the duration of the first one as
// starting value for an edit. No teachers gives an empty text and 0.
std::string TexteHeuresAHE(uint32_t article, const std::vector<uint32_t>& professeurs, double& depart)
{
    depart = 0;
    const auto& duree = CrochetsDesTypesAHE().Duree;
    std::string texte;
    bool premier = true;
    for (uint32_t p : professeurs) {
        double d = 0;
        if (!duree || !duree(p, article, d))
            d = 0;
        const std::string t = TOutilDuree::DureeEnChaine(TypeDuree{d});
        if (premier) {
            texte = t;
            depart = d;
            premier = false;
        } else if (t != texte) {
            depart = 0;
            return "xx,xx";
        }
    }
    return texte;
}

// Accepts from -10 to 99 hours, both included, expressed in days: about -0.4167 to 4.125. The
// margin, under a tenth of a millisecond, keeps the rounding of 1/24 from refusing an exact bound.
bool DureeAHEDansBornes(double jours)
{
    constexpr double marge = 1e-9;
    return jours >= -10 * JoursParHeure - marge && jours <= 99 * JoursParHeure + marge;
}

// Gives every teacher the same duration. Out of bounds or without the hook nothing is written and
// nothing is reported, so a caller that wants to tell the user must test DureeAHEDansBornes
// itself.
void AffecterHeuresAHE(uint32_t article, const std::vector<uint32_t>& professeurs, double duree)
{
    const auto& affecter = CrochetsDesTypesAHE().AffecterDuree;
    if (!affecter || !DureeAHEDansBornes(duree))
        return;
    for (uint32_t p : professeurs)
        affecter(p, article, duree);
}

namespace nomenclatures_editables {
// Chooses the message from the genre of the type that already exists, not from that of the list
// being edited: the clash may be with the other list.
std::string RefusAHE(uint8_t genreExistant)
{
    return TraduireCle(genreExistant == 1 ? "FicLstSelectionModificationImpossibleAHE_A"
                                          : "FicLstSelectionModificationImpossibleAHE_E");
}
} // namespace nomenclatures_editables

ResultatEdition CreerTypeAHE(TypeListeEdition type, const std::string& libelle, const std::string& libelleLong,
                             uint32_t& article)
{
    article = 0;
    const auto& creer = CrochetsDesTypesAHE().Creer;
    TypeAHE t;
    // Normalised first and cut afterwards, so the limit applies to the text actually stored.
    t.Libelle = LibelleAHENormalise(libelle).substr(0, 10);
    t.LibelleLong = LibelleAHENormalise(libelleLong).substr(0, 40);
    t.Genre = GenreAHE(type);
    uint8_t genreExistant = 0;
    // The hook fills article on creation and genreExistant when an existing type stands in the
    // way. Without a hook the latter stays 0, and the school's message is shown.
    if (creer && creer(t, article, genreExistant))
        return {};
    return ResultatEdition::Refus(RefusAHE(genreExistant));
}

// The type must be in the shared list. That list is not updated here, so TexteEntree keeps giving
// the old text until LignesAHE reads the types again.
ResultatEdition ModifierTypeAHE(uint32_t article, int32_t champ, const std::string& texte)
{
    const TypeAHE* t = TypeAHEDeLigne(article);
    if (t == nullptr)
        return ResultatEdition::Refus({}, false);
    if (t->DepuisGEP)
        return ResultatEdition::Refus(TraduireCleFormat("FicLstEditionModificationImpossibleAHEDeGEP", {"STS"}), false);
    // The code (field 0) is cut to 4 without being normalised; the short label is cut to 10 and
    // any other field to 40.
    const std::string valeur = champ == 0 ? texte.substr(0, 4) : LibelleAHENormalise(texte).substr(0, champ == 1 ? 10 : 40);
    const auto& modifier = CrochetsDesTypesAHE().Modifier;
    uint8_t genreExistant = 0;
    if (modifier && modifier(article, champ, valeur, genreExistant))
        return {};
    return ResultatEdition::Refus(RefusAHE(genreExistant));
}

// Refuses, in this order, a type not in the shared list, one that comes from GEP, and one that a
// teacher holds. Without the AUnProfesseur hook the last test is skipped and the question is
// asked.
ExamenSuppression ExaminerSuppressionAHE(uint32_t article)
{
    const std::string titre = TraduireCle("FicLstSelectionSuppressionImpossible");
    const TypeAHE* t = TypeAHEDeLigne(article);
    if (t == nullptr)
        return {true, std::string(), titre};
    if (t->DepuisGEP)
        return {true, TraduireCleFormat("FicLstSelectionSuppressionImpossibleAHEDeGEP", {"STS"}), titre};
    const auto& a = CrochetsDesTypesAHE().AUnProfesseur;
    if (a && a(article))
        return {true, TraduireCle("FicLstSelectionSuppressionImpossibleAHE"), titre};
    return ConfirmationSimple(TraduireCle("FicLstSelectionSupprimerAHE"));
}
