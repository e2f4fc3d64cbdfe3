/*
 * Turns the students, guardians and guardian pairs of the GEP mirror into base records, creating
 * the missing ones in mode 16 and changing the ones found in mode 32. The steps run in a fixed
 * order: students first, which ties each to its GEP student, then guardians, which may be
 * recognised through those students, then the pairs, which need both. They share one
 * TConstructionGEP, whose lists say which students were touched, which base guardian answers a GEP
 * one and which guardians may be deleted at the end. Each table has one current record, moved by
 * searches and changed by the modifiers, so the code works on copies and reads a record again
 * before changing it.
 */
#include "exchange/gep/import/VOKDeGEP.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/CorrespondancesClassesGEP.h"
#include "exchange/gep/import/EnregistrementsGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "forecast/tables/WinMEF.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/GestionEleves.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>

// Reset at the start of each student run, so it speaks of the last run only.
bool EchecMiseAJourEleves = false;

namespace vok_de_gep_eleves {

// The field's width comes from its declaration, so resizing it in the structure needs no change
// here. The reader takes the record itself, whose address it needs; VOK_POSER below takes a
// pointer.
#define VOK_TEXTE_GEP(rec, Type, champ) cadre::LireTexte(&(rec), offsetof(Type, champ), sizeof(Type::champ))
#define VOK_POSER(rec, Type, champ, texte)                                                                         \
    cadre::PoserTexte(rec, offsetof(Type, champ), sizeof(Type::champ), texte)

// Inserts in sorted place and answers false for a value already there: 5 into {3, 8} gives {3, 5,
// 8} and true, a second 5 changes nothing. Lists later given to Dans must be filled in this way.
bool Ajout(uint32_t x, std::vector<uint32_t>& v)
{
    const auto it = std::lower_bound(v.begin(), v.end(), x);
    if (it != v.end() && *it == x)
        return false;
    v.insert(it, x);
    return true;
}

// Binary search: on an unsorted list it could miss a value that is there.
bool Dans(uint32_t x, const std::vector<uint32_t>& v) { return std::binary_search(v.begin(), v.end(), x); }

bool ModeMiseAJour() { return (ModeImportGEP & ModeGEP::MiseAJourEleves) != 0; }

// 0 is no date. A student whose leaving date is today is not out yet, the comparison being strict.
bool Sorti(double date) { return date != 0 && date < Today(); }

// Empty for no division or a record that is gone; ClasseDeDivision then finds no class for it.
std::string NomDivision(uint32_t division)
{
    if (division == 0 || !cadre::Existe(TableDivisionGEP, division))
        return {};
    const TDivisionGEP d = CopieGEP<TDivisionGEP>(TableDivisionGEP, division);
    return VOK_TEXTE_GEP(d, TDivisionGEP, Nom);
}

// 0 when the division is absent, so the existence test must come before the copy.
uint32_t EtablissementDivision(uint32_t division)
{
    if (division == 0 || !cadre::Existe(TableDivisionGEP, division))
        return 0;
    return CopieGEP<TDivisionGEP>(TableDivisionGEP, division).Etablissement;
}

// The class whose GEP division name is the name given (0 for none).
uint32_t ClasseDeDivision(const std::string& nom)
{
    // An empty name stops here, so a student without division is not matched with a class by a
    // blank name.
    if (nom.empty())
        return 0;
    void* c = cadre::Handle(TableClasse);
    if (!c)
        return 0;
    // Sought over every class: the record current when the run starts says nothing.
    XiPositionGuard garde(c);
    uint32_t trouvee = 0;
    // The walk makes each class current, which is what the name test looks at; the callback
    // answers true once a class is found and false to go on.
    ParcourirClasses(0, [&] {
        if (ClasseCouranteDeNomDivisionGEP(nom))
            trouvee = XiNumeroCourant(c);
        return trouvee != 0;
    });
    return trouvee;
}

// The base subjects of every GEP student's options, by rank; read once per run.
using TOptionsGEP = std::unordered_map<uint32_t, std::vector<std::pair<uint32_t, int32_t>>>;
TOptionsGEP OptionsGEP()
{
    TOptionsGEP options;
    // Options of rank 0 are left out, as are those whose GEP subject has no base subject, so the
    // subject correspondences must be set before this is called.
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationMatiereEleveGEP, 0)) {
        const TRelationMatiereEleveGEP o = CopieGEP<TRelationMatiereEleveGEP>(TableRelationMatiereEleveGEP, r);
        if (o.Rang == 0)
            continue;
        if (const uint32_t m = MatiereDeMatiereGEP(o.MatiereGEP); m != 0)
            options[o.EleveGEP].emplace_back(m, o.Rang);
    }
    // Sorted by rank so that the list can be compared with the base student's subjects. Equal
    // ranks keep the order of the index: subjects A, B, C of ranks 2, 1, 2 become B, A, C.
    for (auto& [eleve, matieres] : options)
        std::stable_sort(matieres.begin(), matieres.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return options;
}

// An empty list means no usable option in GEP; the update then leaves the base student's subjects
// alone.
std::vector<std::pair<uint32_t, int32_t>> MatieresGEPDeLEleve(const TOptionsGEP& options, uint32_t eleveGEP)
{
    const auto it = options.find(eleveGEP);
    return it == options.end() ? std::vector<std::pair<uint32_t, int32_t>>{} : it->second;
}

// Reads ranks from 1 up to the first one without a subject, which gives the subjects in rank
// order. The result is a separate list, so relations can be deleted while going through it.
std::vector<uint32_t> MatieresDeLEleve(uint32_t eleve)
{
    std::vector<uint32_t> matieres;
    for (uint32_t ordre = 1;; ++ordre) {
        const uint32_t m = MatiereDeEleveAuRang(eleve, ordre);
        if (m == 0)
            break;
        matieres.push_back(m);
    }
    return matieres;
}

// A rank below 1 becomes 1: without the max, -1 would turn into a huge number in the conversion to
// unsigned.
void DonnerMatieres(uint32_t eleve, const std::vector<std::pair<uint32_t, int32_t>>& matieres)
{
    for (const auto& [matiere, rang] : matieres)
        CreerRelationMatiereEleve(matiere, eleve, uint32_t(std::max(rang, 1)));
}

// The text fields a GEP student gives the base's student: the base's field and the GEP one.
struct TTexteEleveGEP {
    // Offsets and widths in bytes. Filling them by braces from constants makes the compiler refuse
    // an offset that does not fit in 16 bits.
    uint16_t Vers, LargeurVers, De, LargeurDe;
};
#define VOK_TEXTE_ELEVE(vers, de) {offsetof(TEleve, vers), sizeof(TEleve::vers), offsetof(TEleveGEP, de), sizeof(TEleveGEP::de)}
// Only RemplirEleve reads this table. A field added here reaches created students; for mode 32 it
// also needs its own line in MettreAJourEleve, which compares field by field.
constexpr TTexteEleveGEP TextesEleveGEP[] = {
    VOK_TEXTE_ELEVE(Nom, Nom),           VOK_TEXTE_ELEVE(Prenom, Prenom),
    VOK_TEXTE_ELEVE(Prenom2, Prenom2),   VOK_TEXTE_ELEVE(Prenom3, Prenom3),
    VOK_TEXTE_ELEVE(NumeroNational, NumeroNational), VOK_TEXTE_ELEVE(Telephone, Telephone),
    VOK_TEXTE_ELEVE(Adresse1, Adresse1), VOK_TEXTE_ELEVE(Adresse2, Adresse2),
    VOK_TEXTE_ELEVE(Adresse3, Adresse3), VOK_TEXTE_ELEVE(Adresse4, Adresse4),
    VOK_TEXTE_ELEVE(CodePostal, CodePostal), VOK_TEXTE_ELEVE(Email, EMail),
    VOK_TEXTE_ELEVE(NumeroDansEtablissement, NumeroDansEtablissement)};
#undef VOK_TEXTE_ELEVE

// The base student's work record filled from the GEP student.
void RemplirEleve(TEleve& e, uint32_t g, const TEleveGEP& s)
{
    // Texts are copied even when empty. That suits a new student; in mode 32 it is
    // MettreAJourEleve that decides whether an empty text may replace the base's.
    for (const TTexteEleveGEP& t : TextesEleveGEP)
        cadre::PoserTexte(&e, t.Vers, t.LargeurVers, cadre::LireTexte(&s, t.De, t.LargeurDe));
    e.Date = s.Date;
    e.Lieu = s.Lieu;
    e.PaysNat = s.Nationalite;
    e.Sexe = s.Sexe;
    e.Redoublant = s.Redoublant;
    // 0 leaves the value set when the record was initialised, here and for RegimeSortie.
    if (s.Regime != 0)
        e.Regime = s.Regime;
    if (s.RegimeSortie != 0)
        e.RegimeSortie = s.RegimeSortie;
    // This link is what later leads from the GEP student to the base student, for the guardian
    // search and for the pairs.
    e.EleveGEP = g;
    e.AvecSMS = s.AvecSMS;
    e.Ville = s.Ville;
    e.Pays = s.Pays;
    e.DateSortieEtablissement = s.DateSortieEtablissement;
    VOK_POSER(&e, TEleve, NomDivisionGEP, NomDivision(s.DivisionGEP));
    // Stays 0 when GEP gives no MEF or when its two codes are not found in the base. The run
    // creates the missing MEF before the students, otherwise this search would not find them; in
    // mode 32 a 0 keeps the student's present MEF.
    e.MEF = 0;
    if (s.MEFGEP != 0 && cadre::Existe(TableMEFGEP, s.MEFGEP)) {
        const TMEFGEP m = CopieGEP<TMEFGEP>(TableMEFGEP, s.MEFGEP);
        void* h = cadre::Handle(TableMEF);
        if (h) {
            XiPositionGuard garde(h);
            if (ChercherMEFParCodes(VOK_TEXTE_GEP(m, TMEFGEP, Code), VOK_TEXTE_GEP(m, TMEFGEP, Code2)))
                e.MEF = XiNumeroCourant(h);
        }
    }
}

// Leaves the student current. The flag is written in the record and the number kept in the run,
// whose list serves for the final count and, in mode 16, to know the students just created.
void MarquerExtrait(TConstructionGEP& run, uint32_t eleve)
{
    void* h = cadre::Handle(TableEleve);
    if (!h || !XiLireArticle(h, eleve))
        return;
    static_cast<TEleve*>(h)->EstExtrait = 1;
    XiModifier(h);
    Ajout(eleve, run.ElevesExtraits);
}

// Mode 32: the base student (current) takes what differs in the GEP student; true when anything changed.
bool MettreAJourEleve(uint32_t eleve, const TEleve& n)
{
    // `n` must be a copy separate from the table's current record: each comparison below reads the
    // student again into that record, and would otherwise compare it with itself.
    void* h = cadre::Handle(TableEleve);
    bool change = false;
    // Writes a text only when it differs, and counts a change only when the modifier accepts it.
    // An empty new text keeps the base's unless `toujours` is set.
    const auto texte = [&](uint16_t membre, uint16_t largeur, bool toujours, bool (*modifier)(std::string_view)) {
        XiLireArticle(h, eleve);
        const std::string nouveau = cadre::LireTexte(&n, membre, largeur);
        if ((toujours || !nouveau.empty()) && cadre::LireTexte(h, membre, largeur) != nouveau && modifier(nouveau))
            change = true;
    };
// Expands to two arguments, offset and width, the form that both `texte` and cadre::LireTexte
// take.
#define VOK_CHAMP(champ) uint16_t(offsetof(TEleve, champ)), uint16_t(sizeof(TEleve::champ))
    // Same rule for numbers and dates: `changer` is where each call says whether a new value of 0
    // counts or is passed over.
    const auto valeur = [&](auto lire, auto nouveau, bool changer, auto modifier) {
        XiLireArticle(h, eleve);
        if (changer && lire(*static_cast<const TEleve*>(h)) != nouveau && modifier(nouveau))
            change = true;
    };
    texte(VOK_CHAMP(Nom), false, ModifierNomEleveCourant);
    valeur([](const TEleve& e) { return e.Date; }, n.Date, n.Date != 0, ModifierDateEleveCourant);
    texte(VOK_CHAMP(Prenom), false, ModifierPrenomEleveCourant);
    texte(VOK_CHAMP(Prenom2), false, ModifierPrenom2EleveCourant);
    texte(VOK_CHAMP(Prenom3), false, ModifierPrenom3EleveCourant);
    texte(VOK_CHAMP(NumeroNational), false, ModifierNumeroNationalEleveCourant);
    texte(VOK_CHAMP(NumeroDansEtablissement), false, ModifierNumeroDansEtablissementEleveCourant);
    // Taken even when 0: a leaving date removed in GEP must go from the base too, or the student
    // would still count as out.
    valeur([](const TEleve& e) { return e.DateSortieEtablissement; }, n.DateSortieEtablissement, true,
           ModifierDateSortieEtablissementEleveCourant);
    valeur([](const TEleve& e) { return e.Lieu; }, n.Lieu, n.Lieu != 0, ModifierLieuEleveCourant);
    valeur([](const TEleve& e) { return e.PaysNat; }, n.PaysNat, n.PaysNat != 0, ModifierPaysNatEleveCourant);
    valeur([](const TEleve& e) { return e.Sexe; }, n.Sexe, true, ModifierSexeEleveCourant);
    valeur([](const TEleve& e) { return e.MEF; }, n.MEF, n.MEF != 0, ModifierMEFEleveCourant);
    valeur([](const TEleve& e) { return e.Redoublant; }, n.Redoublant, true, ModifierRedoublantEleveCourant);
    valeur([](const TEleve& e) { return e.Regime; }, n.Regime, n.Regime != 0, ModifierRegimeEleveCourant);
    texte(VOK_CHAMP(Telephone), false, ModifierTelephoneEleveCourant);
    valeur([](const TEleve& e) { return e.AvecSMS; }, n.AvecSMS, n.AvecSMS != 0, ModifierAvecSMSEleveCourant);
    // The address is taken as a block when one of its four lines is filled. If the base has "A",
    // "B" and GEP gives "C" and an empty line, the second line is emptied; going line by line
    // would leave "B" under "C". Four empty lines keep the base's address.
    const bool adresse = !cadre::LireTexte(&n, VOK_CHAMP(Adresse1)).empty() ||
                         !cadre::LireTexte(&n, VOK_CHAMP(Adresse2)).empty() ||
                         !cadre::LireTexte(&n, VOK_CHAMP(Adresse3)).empty() ||
                         !cadre::LireTexte(&n, VOK_CHAMP(Adresse4)).empty();
    if (adresse) {
        texte(VOK_CHAMP(Adresse1), true, ModifierAdresse1EleveCourant);
        texte(VOK_CHAMP(Adresse2), true, ModifierAdresse2EleveCourant);
        texte(VOK_CHAMP(Adresse3), true, ModifierAdresse3EleveCourant);
        texte(VOK_CHAMP(Adresse4), true, ModifierAdresse4EleveCourant);
    }
    texte(VOK_CHAMP(CodePostal), false, ModifierCodePostalEleveCourant);
    texte(VOK_CHAMP(Email), false, ModifierEmailEleveCourant);
    valeur([](const TEleve& e) { return e.Ville; }, n.Ville, n.Ville != 0, ModifierVilleEleveCourant);
    valeur([](const TEleve& e) { return e.Pays; }, n.Pays, n.Pays != 0, ModifierPaysEleveCourant);
    // The link to the GEP student is no change of the student.
    XiLireArticle(h, eleve);
    if (static_cast<const TEleve*>(h)->EleveGEP != n.EleveGEP)
        ModifierEleveGEPEleveCourant(n.EleveGEP);
    // Unlike the link above, a new division name counts as a change, even if the class stays the
    // same.
    texte(VOK_CHAMP(NomDivisionGEP), false, ModifierNomDivisionGEPEleveCourant);
#undef VOK_CHAMP
    // The student is left current for the caller, wherever the last modifier left the table.
    XiLireArticle(h, eleve);
    return change;
}

// Removes spaces at both ends only, tabs and inner spaces stay. For " ab " the start is 1 and the
// last letter at 2, hence a length of 2; a text of spaces alone gives an empty one.
std::string Rogne(std::string_view t)
{
    const size_t debut = t.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    return std::string(t.substr(debut, t.find_last_not_of(' ') - debut + 1));
}

// Stage 3 of the guardian search: the base guardians by their folded name and first names, built once.
using TCleResponsable = std::pair<std::string, std::string>;
// The index and the search must both build their keys here, otherwise the same name could give two
// keys.
TCleResponsable CleResponsable(std::string_view nom, std::string_view prenoms)
{
    return {NomEnAscii(Rogne(nom)), NomEnAscii(Rogne(prenoms))};
}

// Homonyms each keep their entry, in the order of the table's index; it is the shared student that
// tells them apart later.
std::multimap<TCleResponsable, uint32_t> IndexResponsables()
{
    std::multimap<TCleResponsable, uint32_t> index;
    for (const uint32_t r : cadre::NumerosDansIndex(TableResponsable, 0))
        index.emplace(CleResponsable(NomResponsable(r), PrenomsResponsable(r)), r);
    return index;
}

// The base students of the GEP students of the pairs that name the GEP guardian, sorted.
std::vector<uint32_t> ElevesDuResponsableGEP(uint32_t responsableGEP)
{
    // Goes from the guardian to its pairs, from the pairs to the GEP students that use them, then
    // to the base students linked to those. It therefore finds nothing for students not linked
    // yet, and reads two whole tables at each call.
    std::vector<uint32_t> paires;
    for (const uint32_t p : cadre::NumerosDansIndex(TableResponsablesEleveGEP, 0)) {
        const TResponsablesEleveGEP r = CopieGEP<TResponsablesEleveGEP>(TableResponsablesEleveGEP, p);
        if (r.ResponsableGEP1 == responsableGEP || r.ResponsableGEP2 == responsableGEP)
            Ajout(p, paires);
    }
    std::vector<uint32_t> eleves;
    if (paires.empty())
        return eleves;
    for (const uint32_t g : cadre::NumerosDansIndex(TableEleveGEP, 0)) {
        if (!Dans(CopieGEP<TEleveGEP>(TableEleveGEP, g).ResponsablesEleveGEP, paires))
            continue;
        ParcourirElevesDeEleveGEP(g, [&] {
            Ajout(XiNumeroCourant(cadre::Handle(TableEleve)), eleves);
            return false;
        });
    }
    return eleves;
}

// True at the first child found in the list, which must be sorted.
bool EleveCommun(uint32_t responsable, const std::vector<uint32_t>& eleves)
{
    return ParcourirEnfantsDeResponsable(responsable, [&] { return Dans(XiNumeroCourant(cadre::Handle(TableEleve)), eleves); });
}

// Cut or filled with spaces to exactly 12 characters: a number of 10 digits gets two spaces. An
// empty number stays empty, so that the update sees it as not given instead of writing 12 spaces.
std::string Telephone12(std::string_view numero)
{
    if (numero.empty())
        return {};
    // Padded by characters: a byte count would cut inside a UTF-8 sequence.
    std::string t = PremiersCaracteres(numero, 12);
    size_t caracteres = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "é" is two bytes
    // but one character.
    for (const char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++caracteres;
    // The bound keeps the unsigned subtraction from going below zero.
    t.append(12 - std::min<size_t>(caracteres, 12), ' ');
    return t;
}

// Applied to both sides of an address comparison, so spaces at the ends make no difference.
std::string Plie(std::string_view texte) { return NomEnAscii(Rogne(texte)); }

} // namespace vok_de_gep_eleves
namespace vdge = vok_de_gep_eleves;

// ---- Students ----------------------------------------------------------------------------------------

void CreerElevesDepuisGEP(TConstructionGEP& run)
{
    void* h = cadre::Handle(TableEleve);
    if (!h)
        return;
    // Every student loses the extracted mark first, so that at the end only those the run touched
    // carry it. The caller has noted the earlier marks and puts them back if the run touches
    // nobody.
    ParcourirEleves(0, [h] {
        static_cast<TEleve*>(h)->EstExtrait = 0;
        XiModifier(h);
        return false;
    });
    const bool plusieurs = NombreDEtablissements() > 1;
    const bool miseAJour = vdge::ModeMiseAJour();
    const vdge::TOptionsGEP options = vdge::OptionsGEP();
    for (const uint32_t g : cadre::NumerosDansIndex(TableEleveGEP, 3)) {
        const TEleveGEP s = CopieGEP<TEleveGEP>(TableEleveGEP, g);
        if (!s.ATransferer)
            continue;
        // With several establishments, a student follows the establishment of its division. One
        // without division belongs to none of them and is still processed.
        if (plusieurs && s.DivisionGEP != 0 && !EtablissementTraite(vdge::EtablissementDivision(s.DivisionGEP), -1))
            continue;
        InitialiserArticleEleve();
        // Copied out of the table's record because the searches below make other students current.
        TEleve nouveau = *static_cast<TEleve*>(h);
        vdge::RemplirEleve(nouveau, g, s);
        // A number becomes a criterion only when GEP gives it: an empty one is not searched for.
        uint32_t criteres = 3;
        if (!VOK_TEXTE_GEP(s, TEleveGEP, NumeroNational).empty())
            criteres |= 0x80;
        if (!VOK_TEXTE_GEP(s, TEleveGEP, NumeroDansEtablissement).empty())
            criteres |= 0x100;
        bool trouve = ChercherEleveCorrespondant(nouveau, criteres, true);
        // Only mode 32 tries again, with criteria that share no bit with the first ones (72 is 64
        // + 8). In mode 16 a student not found the first time is created.
        if (!trouve && miseAJour)
            trouve = ChercherEleveCorrespondant(nouveau, 72, false);
        const std::string division = vdge::NomDivision(s.DivisionGEP);
        if (miseAJour) {
            // The update does not create students.
            if (!trouve)
                continue;
            // A successful search leaves the student it found current.
            const uint32_t eleve = XiNumeroCourant(h);
            if (plusieurs && vdge::Sorti(s.DateSortieEtablissement) && s.DivisionGEP != 0 &&
                !EtablissementTraite(vdge::EtablissementDivision(s.DivisionGEP), -1))
                continue;
            bool change = RunDataChange(cadre::Code(TableEleve, 2), [&] { return vdge::MettreAJourEleve(eleve, nouveau); });
            const uint32_t classe = ClasseDeEleve(eleve);
            // A student who is out leaves its class and is not moved to another. Otherwise it
            // changes class only when its division has one and it differs from the present one; a
            // division without class leaves the student where it is.
            if (vdge::Sorti(nouveau.DateSortieEtablissement)) {
                if (classe != 0 && RetirerEleveDeSaClasse(eleve, InfosBase().GestionEleves))
                    change = true;
            } else if (const uint32_t cible = vdge::ClasseDeDivision(division); cible != 0 && cible != classe) {
                // Finding the class may have moved the student table, and the class change acts on
                // the current student.
                XiLireArticle(h, eleve);
                if (ChangerClasseEleveCourant(cible, false))
                    change = true;
            }
            const auto gep = vdge::MatieresGEPDeLEleve(options, g);
            std::vector<uint32_t> attendues;
            for (const auto& m : gep)
                attendues.push_back(m.first);
            // The lists are compared in order: GEP's A, B against the base's B, A differ, so all
            // the relations are made again. The rank numbers themselves are not compared, only the
            // sequence.
            if (!gep.empty() && attendues != vdge::MatieresDeLEleve(eleve)) {
                for (const uint32_t m : vdge::MatieresDeLEleve(eleve))
                    SupprimerRelationMatiereEleve(m, eleve);
                vdge::DonnerMatieres(eleve, gep);
                change = true;
            }
            // Unchanged students stay unmarked, so the number of marks is the number of updated
            // students shown at the end.
            if (change)
                vdge::MarquerExtrait(run, eleve);
            continue;
        }
        // In mode 16 a student already there only receives the link to its GEP student. It is not
        // marked, so the step of the pairs leaves its guardians as they are.
        if (trouve) {
            if (static_cast<const TEleve*>(h)->EleveGEP != g)
                ModifierEleveGEPEleveCourant(g);
            continue;
        }
        *static_cast<TEleve*>(h) = nouveau;
        static_cast<TEleve*>(h)->Position = 0;
        // A refused insertion skips the class and the subjects too: they would go to whichever
        // student is current.
        if (!RunDataChange(cadre::Code(TableEleve, 1), [] { return AjouterEleveCourant(); }))
            continue;
        const uint32_t eleve = XiNumeroCourant(h);
        // A student already out on arrival is created without class, though its subjects are still
        // given.
        if (!vdge::Sorti(nouveau.DateSortieEtablissement))
            if (const uint32_t classe = vdge::ClasseDeDivision(division); classe != 0) {
                XiLireArticle(h, eleve);
                ChangerClasseEleveCourant(classe, false);
            }
        vdge::DonnerMatieres(eleve, vdge::MatieresGEPDeLEleve(options, g));
        vdge::MarquerExtrait(run, eleve);
    }
    // Reached even when no student was added, the marks having been rewritten above.
    MarquerBaseModifiee();
}

// ---- Guardians ---------------------------------------------------------------------------------------

void CreerResponsablesDepuisGEP(TConstructionGEP& run)
{
    void* h = cadre::Handle(TableResponsable);
    if (!h)
        return;
    const bool miseAJour = vdge::ModeMiseAJour();
    auto index = vdge::IndexResponsables();
    std::vector<uint32_t> civilites = cadre::NumerosDansIndex(TableCivilite, 0);
    // Students are gathered here and marked after the loop, once each, even if both their
    // guardians changed.
    std::vector<uint32_t> elevesChanges;
    for (const uint32_t g : cadre::NumerosDansIndex(TableResponsableGEP, 0)) {
        const TResponsableGEP r = CopieGEP<TResponsableGEP>(TableResponsableGEP, g);
        const std::string nom = VOK_TEXTE_GEP(r, TResponsableGEP, Nom);
        const std::string prenoms = VOK_TEXTE_GEP(r, TResponsableGEP, Prenoms);
        const std::string adresse[4] = {VOK_TEXTE_GEP(r, TResponsableGEP, Adresse1),
                                        VOK_TEXTE_GEP(r, TResponsableGEP, Adresse2),
                                        VOK_TEXTE_GEP(r, TResponsableGEP, Adresse3),
                                        VOK_TEXTE_GEP(r, TResponsableGEP, Adresse4)};
        const std::string codePostal = VOK_TEXTE_GEP(r, TResponsableGEP, CodePostal);
        const std::string email = VOK_TEXTE_GEP(r, TResponsableGEP, EMail);
        const std::string telephones[3] = {vdge::Telephone12(VOK_TEXTE_GEP(r, TResponsableGEP, Telephone)),
                                           vdge::Telephone12(VOK_TEXTE_GEP(r, TResponsableGEP, TelephonePortable)),
                                           vdge::Telephone12(VOK_TEXTE_GEP(r, TResponsableGEP, AutreTelephone))};
        // Found by its label, else created; 0 when GEP gives no text or the creation fails, and
        // the update then keeps the guardian's town.
        uint32_t ville = 0;
        if (const std::string texteVille = VOK_TEXTE_GEP(r, TResponsableGEP, Ville); !texteVille.empty()) {
            void* v = cadre::Handle(TableVille);
            XiPositionGuard garde(v);
            if (ChercherVilleParLibelle(texteVille) || CreerVille(texteVille))
                ville = XiNumeroCourant(v);
        }
        // GEP's missing civility becomes the base's entry without label, since the key search and
        // the new record both need a civility.
        const uint32_t civilite = r.Civilite != 0 ? r.Civilite : CiviliteSansLibelle();
        // Stage 1 and 2: the key, under the GEP civility then under each civility of the base.
        uint32_t trouve = 0;
        if (ChercherResponsableParCle(nom, prenoms, adresse[0], civilite))
            trouve = XiNumeroCourant(h);
        // Stops at the first civility under which name, first names and first address line match,
        // so a guardian whose civility alone was changed is not created twice.
        for (size_t i = 0; trouve == 0 && i < civilites.size(); ++i)
            if (ChercherResponsableParCle(nom, prenoms, adresse[0], civilites[i]))
                trouve = XiNumeroCourant(h);
        // Last stage, by name only, whatever the address and civility: this is how a guardian who
        // moved is found. Since homonyms are possible, the candidate must also have a student in
        // common with the GEP guardian; without one a new guardian is created.
        if (trouve == 0) {
            const auto [debut, fin] = index.equal_range(vdge::CleResponsable(nom, prenoms));
            if (debut != fin) {
                // Worked out only when a name matches, because of the tables it reads through.
                const std::vector<uint32_t> eleves = vdge::ElevesDuResponsableGEP(g);
                for (auto it = debut; it != fin && trouve == 0; ++it)
                    if (vdge::EleveCommun(it->second, eleves))
                        trouve = it->second;
            }
        }
        if (trouve == 0) {
            // The searches used the table's current record, so it is initialised only once they
            // have all failed.
            InitialiserResponsableCourant();
            auto* n = static_cast<TResponsable*>(h);
            VOK_POSER(n, TResponsable, Nom, nom);
            VOK_POSER(n, TResponsable, Prenoms, prenoms);
            VOK_POSER(n, TResponsable, Adresse1, adresse[0]);
            VOK_POSER(n, TResponsable, Adresse2, adresse[1]);
            VOK_POSER(n, TResponsable, Adresse3, adresse[2]);
            VOK_POSER(n, TResponsable, Adresse4, adresse[3]);
            VOK_POSER(n, TResponsable, CodePostal, codePostal);
            VOK_POSER(n, TResponsable, EMail, email);
            VOK_POSER(n, TResponsable, Telephone, telephones[0]);
            VOK_POSER(n, TResponsable, TelephonePortable, telephones[1]);
            VOK_POSER(n, TResponsable, AutreTelephone, telephones[2]);
            n->Ville = ville;
            n->Pays = r.Pays;
            n->Civilite = civilite;
            n->AvecSMS = r.AvecSMS;
            n->EstExtrait = 1;
            // A refused guardian gets no correspondence, and the pairs then treat it as absent.
            if (!RunDataChange(cadre::Code(TableResponsable, 1), [] { return AjouterResponsableCourant(); }))
                continue;
            trouve = XiNumeroCourant(h);
            index.emplace(vdge::CleResponsable(nom, prenoms), trouve);
            vdge::Ajout(trouve, run.ResponsablesDuRun);
        } else if (miseAJour && vdge::Ajout(trouve, run.ResponsablesMisAJour)) {
            // Several GEP guardians may lead to one base guardian: the first updates it and the
            // following ones leave it, otherwise each would undo the one before.
            XiLireArticle(h, trouve);
            bool change = false;
            const auto courant = [h] { return static_cast<const TResponsable*>(h); };
            RunDataChange(cadre::Code(TableResponsable, 2), [&] {
                // The entry without label stands for a civility GEP did not give, so it does not
                // replace a real one.
                if (civilite != CiviliteSansLibelle() && courant()->Civilite != civilite &&
                    ModifierCiviliteResponsableCourant(civilite))
                    change = true;
                // As for students, one filled line replaces all four, so that no line of the old
                // address remains among the new ones.
                if (!adresse[0].empty() || !adresse[1].empty() || !adresse[2].empty() || !adresse[3].empty())
                    for (int ligne = 1; ligne <= 4; ++ligne)
                        if (AdresseResponsableCourant(ligne) != adresse[ligne - 1] &&
                            ModifierAdresseResponsableCourant(ligne, adresse[ligne - 1]))
                            change = true;
                const auto texte = [&](const std::string& actuel, const std::string& nouveau,
                                       bool (*modifier)(std::string_view)) {
                    if (!nouveau.empty() && actuel != nouveau && modifier(nouveau))
                        change = true;
                };
                texte(CodePostalResponsableCourant(), codePostal, ModifierCodePostalResponsableCourant);
                texte(TelephoneResponsableCourant(), telephones[0], ModifierTelephoneResponsableCourant);
                texte(TelephonePortableResponsableCourant(), telephones[1], ModifierTelephonePortableResponsableCourant);
                texte(AutreTelephoneResponsableCourant(), telephones[2], ModifierAutreTelephoneResponsableCourant);
                texte(EMailResponsableCourant(), email, ModifierEMailResponsableCourant);
                if (ville != 0 && courant()->Ville != ville && ModifierVilleResponsableCourant(ville))
                    change = true;
                if (r.Pays != 0 && courant()->Pays != r.Pays && ModifierPaysResponsableCourant(r.Pays))
                    change = true;
                // The update can only turn this on: a 0 from GEP leaves the base's value.
                if (r.AvecSMS != 0 && courant()->AvecSMS != r.AvecSMS && ModifierAvecSMSResponsableCourant(true))
                    change = true;
                // The answer does not depend on what was written; `change` carries that.
                return true;
            });
            // A change of guardian counts as a change of its children: they are marked and
            // included in the number of updated students.
            if (change)
                ParcourirEnfantsDeResponsable(trouve, [&] {
                    vdge::Ajout(XiNumeroCourant(cadre::Handle(TableEleve)), elevesChanges);
                    return false;
                });
        }
        // Recorded for guardians found as well as created, in both modes; the pairs are built from
        // this map alone.
        run.CorrespondanceResponsables[g] = trouve;
    }
    for (const uint32_t e : elevesChanges)
        vdge::MarquerExtrait(run, e);
}

bool SecondResponsableConvoque(uint32_t premier, uint32_t second)
{
    // Without a first guardian the answer is yes before the second is even looked at.
    if (premier == 0)
        return true;
    if (second == 0)
        return false;
    void* h = cadre::Handle(TableResponsable);
    if (!h || !cadre::Existe(TableResponsable, second))
        return false;
    const TResponsable b = CopieGEP<TResponsable>(TableResponsable, second);
    // A second guardian without a real civility is not convened apart.
    if (b.Civilite == CiviliteSansLibelle())
        return false;
    // Only what the second guardian fills in can differ. If the first has "A", "B" and the second
    // "A" and an empty line, the lines say same home; with the roles exchanged, "B" makes the
    // difference. The postal code and the town follow the same rule.
    for (int ligne = 1; ligne <= 4; ++ligne) {
        const std::string s = vdge::Plie(AdresseResponsable(second, ligne));
        if (!s.empty() && s != vdge::Plie(AdresseResponsable(premier, ligne)))
            return true;
    }
    const std::string cp = vdge::Plie(CodePostalResponsable(second));
    if (!cp.empty() && cp != vdge::Plie(CodePostalResponsable(premier)))
        return true;
    return b.Ville != 0 && b.Ville != VilleResponsable(premier);
}

// ---- Guardians of students -------------------------------------------------------------------------

void CreerResponsablesElevesDepuisGEP(TConstructionGEP& run)
{
    void* l = cadre::Handle(TableResponsablesEleve);
    if (!l)
        return;
    const bool miseAJour = vdge::ModeMiseAJour();
    // 0 both for a side without guardian and for a GEP guardian that could not be taken into the
    // base.
    const auto base = [&](uint32_t responsableGEP) -> uint32_t {
        const auto it = run.CorrespondanceResponsables.find(responsableGEP);
        return it == run.CorrespondanceResponsables.end() ? 0 : it->second;
    };
    for (const uint32_t g : cadre::NumerosDansIndex(TableEleveGEP, 0)) {
        const TEleveGEP s = CopieGEP<TEleveGEP>(TableEleveGEP, g);
        if (s.ResponsablesEleveGEP == 0 || !cadre::Existe(TableResponsablesEleveGEP, s.ResponsablesEleveGEP))
            continue;
        const TResponsablesEleveGEP p = CopieGEP<TResponsablesEleveGEP>(TableResponsablesEleveGEP, s.ResponsablesEleveGEP);
        const uint32_t r1 = base(p.ResponsableGEP1), r2 = base(p.ResponsableGEP2);
        // Listed before anything is changed, since the work below moves the current records;
        // several base students may be linked to one GEP student.
        std::vector<uint32_t> eleves;
        ParcourirElevesDeEleveGEP(g, [&] {
            eleves.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
            return false;
        });
        for (const uint32_t eleve : eleves) {
            // When found, the student's pair becomes current and its two guardians are read from
            // it just below.
            const bool existe = ChercherResponsablesEleve(eleve);
            // Mode 16 gives guardians only to students it has just created and that have no pair
            // yet. Mode 32 rewrites the pair of each linked student.
            if (!miseAJour && (existe || !vdge::Dans(eleve, run.ElevesExtraits)))
                continue;
            uint32_t ancien1 = 0, ancien2 = 0;
            if (existe) {
                ancien1 = static_cast<const TResponsablesEleve*>(l)->Responsable1;
                ancien2 = static_cast<const TResponsablesEleve*>(l)->Responsable2;
            } else if (!CreerResponsablesEleve(eleve)) {
                continue;
            }
            // The pair is replaced as a whole: a side without base guardian receives 0, even if
            // the base had someone there. The first guardian is convened as soon as there is one.
            RunDataChange(cadre::Code(TableResponsablesEleve, 2), [&] {
                ModifierResponsable1ResponsablesEleveCourant(r1);
                ModifierResponsable2ResponsablesEleveCourant(r2);
                ModifierResponsable1ConvoqueCourant(r1 != 0);
                ModifierResponsable2ConvoqueCourant(SecondResponsableConvoque(r1, r2));
                ModifierNumeroEREGEPCourant(int32_t(p.NumeroEREGEP));
                return true;
            });
            // Exchanging the two guardians counts as a change: (7, 9) becoming (9, 7) marks the
            // student, though neither guardian is dropped. With (9, 4) instead, 7 is no longer
            // named and joins the list below.
            if (!existe || ancien1 != r1 || ancien2 != r2)
                vdge::MarquerExtrait(run, eleve);
            // A guardian this pair no longer names may be left without student: the run may delete it.
            for (const uint32_t ancien : {ancien1, ancien2})
                if (ancien != 0 && ancien != r1 && ancien != r2)
                    vdge::Ajout(ancien, run.ResponsablesDuRun);
        }
    }
}

// Mode 32: a student's e-mail that is its guardian's goes; a guardian without one may take it (asked once).
void TransfererEmailsElevesVersResponsables()
{
    void* h = cadre::Handle(TableResponsable);
    void* e = cadre::Handle(TableEleve);
    if (!h || !e)
        return;
    // 0 until the question is asked; the answer then holds for all the guardians that follow.
    int32_t reponse = 0;
    // Goes through every guardian of the base, not just those the run created or updated.
    for (const uint32_t r : cadre::NumerosDansIndex(TableResponsable, 0)) {
        // The children are listed first because the loop below reads and changes student records.
        std::vector<uint32_t> eleves;
        ParcourirEnfantsDeResponsable(r, [&] {
            eleves.push_back(XiNumeroCourant(e));
            return false;
        });
        for (const uint32_t eleve : eleves) {
            if (!XiLireArticle(e, eleve))
                continue;
            const std::string adresse = EmailEleveCourant();
            if (adresse.empty())
                continue;
            // Read again for each child, as the previous one may just have given its address. With
            // two children at A and B and a guardian without address, the guardian takes A and the
            // first child loses it; B differs from A and stays with the second child.
            const std::string sienne = EMailResponsable(r);
            if (sienne.empty()) {
                if (reponse == 0)
                    reponse = AfficherMessage(true, TraduireCle("VokDeGEPVoulezVTransferer"), "", true, 0,
                                              BoutonsMessage::Oui | BoutonsMessage::Non, 1);
                // Ends the whole step, including for guardians further on whose address equals a
                // child's. Addresses already cleared stay cleared.
                if (reponse != ResultatMessage::Oui)
                    return;
                // The guardian must have accepted the address before the student's is cleared,
                // otherwise it would be lost from both.
                if (!XiLireArticle(h, r) ||
                    !RunDataChange(cadre::Code(TableResponsable, 2), [&] { return ModifierEMailResponsableCourant(adresse); }))
                    continue;
            } else if (sienne != adresse) {
                continue;
            }
            // The transfer to the guardian may have moved the student table, and the modifier acts
            // on the current student.
            XiLireArticle(e, eleve);
            RunDataChange(cadre::Code(TableEleve, 2), [] { return ModifierEmailEleveCourant(""); });
        }
    }
}

// ---- The run -----------------------------------------------------------------------------------------

namespace vok_de_gep_eleves {

// The guardians this run created or unlinked that no student keeps any more; hand-entered ones stay.
void SupprimerResponsablesSansEleve(const TConstructionGEP& run)
{
    // The walk answers true at the first link, which is enough to keep the guardian. This must
    // come after the pairs are made: until then a guardian just created has no link and would be
    // deleted.
    for (const uint32_t r : run.ResponsablesDuRun) {
        if (!cadre::Existe(TableResponsable, r) || ParcourirLiensDeResponsable(r, [] { return true; }))
            continue;
        void* h = cadre::Handle(TableResponsable);
        if (XiLireArticle(h, r))
            RunDataChange(cadre::Code(TableResponsable, 3), [] { return SupprimerResponsableCourant(); });
    }
}

} // namespace vok_de_gep_eleves

void MettreAJourElevesDepuisGEP()
{
    EchecMiseAJourEleves = false;
    // Kept because the end of the run must know whether student management was on before it.
    const bool gerait = InfosBase().GestionEleves;
    if (!gerait) {
        // Switched on before the activation is attempted and switched off again if it is refused;
        // the run then stops before touching any record.
        FixerGestionElevesActive(true);
        if (!ActiverGestionEleves(true)) {
            FixerGestionElevesActive(false);
            EchecMiseAJourEleves = true;
            return;
        }
    }
    // Must come before the students: their classes and subjects are found through these
    // correspondences. If some divisions are left without class, the window that shows them opens
    // now, when one has been supplied.
    EtablirCorrespondancesGEP(0, 1);
    if (DivisionsSansClasse > 0)
        if (const auto& afficher = CrochetsDesCorrespondancesClassesGEP().AfficherCorrespondanceClasses)
            afficher();
    TConstructionGEP run;
    // The MEF come before the students, who look theirs up by code.
    CreerMEFDepuisGEP(run);
    CreerRelationsMatiereMEFDepuisGEP(run);
    run.MEFGEPImportes.clear();
    // Noted before CreerElevesDepuisGEP clears every mark.
    std::vector<uint32_t> extraitsAvant;
    ParcourirEleves(0, [&] {
        if (static_cast<const TEleve*>(cadre::Handle(TableEleve))->EstExtrait)
            extraitsAvant.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
        return false;
    });
    // The order matters: the guardian search goes through students already linked to GEP, and the
    // pairs need the map of guardians.
    CreerElevesDepuisGEP(run);
    CreerResponsablesDepuisGEP(run);
    CreerResponsablesElevesDepuisGEP(run);
    // Needs the pairs just made, since it goes from each guardian to its children.
    if (vdge::ModeMiseAJour())
        TransfererEmailsElevesVersResponsables();
    vdge::SupprimerResponsablesSansEleve(run);
    // Nobody was touched, so the marks cleared by the run are put back. A separate construction
    // receives them, so that run.ElevesExtraits stays empty and the final message still says that
    // no student was updated.
    if (run.ElevesExtraits.empty()) {
        TConstructionGEP remise;
        for (const uint32_t e : extraitsAvant)
            vdge::MarquerExtrait(remise, e);
    } else if (const auto& afficher = CrochetsDeLaGestionEleves().AfficherAffichage;
               afficher && (gerait || !EtablissementsATraiter)) {
        // A SCONET transfer into a base that did not manage students shows them itself once it ends.
        afficher("VOK", "ELEVE");
    }
    MarquerBaseModifiee();
    if (vdge::ModeMiseAJour()) {
        const std::string texte =
            run.ElevesExtraits.empty()
                ? TraduireCle("VokDeGEPAucunEleveMisAJour")
                : TraduireCleFormat("VokDeGepElevesMisAJour", {int64_t(run.ElevesExtraits.size())});
        AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 3);
    }
}

bool MettreAJourElevesDepuisSCONET(const std::vector<uint32_t>& etablissements)
{
    // Only the address is kept, so the caller's list must last as long as the run.
    EtablissementsATraiter = &etablissements;
    // The destructor puts the pointer back to null however the function is left, an exception
    // included; otherwise a later run would read a list that may no longer exist.
    struct Fin {
        ~Fin() { EtablissementsATraiter = nullptr; }
    } fin;
    MettreAJourElevesDepuisGEP();
    return EchecMiseAJourEleves;
}

// `echec` is overwritten in both cases, true when student management could not be turned on.
void ConvertirMiroirGEP(const std::vector<uint32_t>& etablissements, bool& echec)
{
    echec = MettreAJourElevesDepuisSCONET(etablissements);
}
#undef VOK_TEXTE_GEP
#undef VOK_POSER
