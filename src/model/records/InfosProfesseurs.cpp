/*
 * Keeps the address, telephone, grade, posting and date details of teachers in a table searched by
 * teacher number. Searches, creation, changes and loading all work on the table's single record
 * buffer, so a caller first finds or prepares a record, then calls the getters and setters on it.
 * A teacher without a record can be shown a blank one held only in the buffer; the first setter
 * that really changes something stores it. Setters compare first, then go through Changer, which
 * runs the edit under a treatment code and undoes it in the buffer on refusal. The same descriptor
 * serves file layouts, the dump, the check and merges, while the registration ties these records
 * to the deletion of teachers, towns, countries, disciplines and nomenclatures.
 */
#include "model/records/InfosProfesseurs.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Disciplines.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

using T = TInfosProfesseur;
// Byte offsets of the record's fields, shared by the layouts, the key, the dump, the text setters
// and the walks. They come from offsetof, so a field moved in the structure is followed everywhere
// in memory; the file positions in the layouts below are literal numbers and do not follow.
constexpr uint16_t MProfesseur = offsetof(T, Professeur), MNomJeuneFille = offsetof(T, NomJeuneFille),
                   MAdresse1 = offsetof(T, Adresse1), MAdresse2 = offsetof(T, Adresse2),
                   MAdresse3 = offsetof(T, Adresse3), MAdresse4 = offsetof(T, Adresse4),
                   MCodePostal = offsetof(T, CodePostal), MVilleInfos = offsetof(T, Ville), MPaysInfos = offsetof(T, Pays),
                   MNumeroTel1 = offsetof(T, NumeroTel1), MNumeroTel2 = offsetof(T, NumeroTel2),
                   MGrade = offsetof(T, Grade), MEchelonGrade = offsetof(T, EchelonGrade),
                   MModaliteAffectation = offsetof(T, ModaliteAffectation),
                   MModaliteService = offsetof(T, ModaliteService), MFonctionProf = offsetof(T, FonctionProf),
                   MNatureSupport = offsetof(T, NatureSupport), MDisciplineInfos = offsetof(T, Discipline),
                   MSupport = offsetof(T, Support), MDateGrade = offsetof(T, DateGrade),
                   MDateAffectation = offsetof(T, DateAffectation), MDateInspection = offsetof(T, DateInspection);

// The table's own key: the four bytes of the teacher number, compared as unsigned values. The
// searches and walks below name this index by the number 3.
constexpr PartieCle CleProfesseur[] = {{MProfesseur, 4, ComparerCardinaux}};
constexpr Index IndexInfos[] = {{true, CleProfesseur}};

// Short names for the layout rows. Sinon goes with the references that may be left at 0; Toujours
// goes with the teacher and the discipline, the two that ReferencesFusion also marks as not
// optional.
constexpr auto Ref = Conversion::Reference;
constexpr auto Txt = Conversion::Texte;
constexpr auto Sinon = RegleReference::AbandonnerSiInconnue;
constexpr auto Toujours = RegleReference::Abandonner;

// Before version 13: one address of 60 characters, read across the first two lines, and the town's
// label, read into the third line; both are put right once the record is read.
constexpr Champ ChampsInfosAvant13[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MProfesseur, 4, Ref, &TableProfesseur, Toujours},
    {8, 31, MNomJeuneFille, 31, Txt},
    {39, 61, MAdresse1, 61, Txt},
    {100, 6, MCodePostal, 6, Txt},
    {106, 31, MAdresse3, 31, Txt},
    {137, 21, MNumeroTel1, 21, Txt},
    {158, 21, MNumeroTel2, 21, Txt},
    {180, 4, MGrade, 4, Ref, &TableGrade, Sinon},
    {184, 4, MEchelonGrade, 4},
    {188, 4, MModaliteAffectation, 4, Ref, &TableModaliteAffectation, Sinon},
    {192, 4, MModaliteService, 4, Ref, &TableModaliteService, Sinon},
    {196, 4, MFonctionProf, 4, Ref, &TableFonctionProf, Sinon},
    {200, 4, MNatureSupport, 4, Ref, &TableNatureSupport, Sinon},
    {204, 4, MDisciplineInfos, 4, Ref, &TableDiscipline, Toujours},
    {208, 1, MSupport, 1},
    {216, 8, MDateGrade, 8, Conversion::Reel},
    {224, 8, MDateAffectation, 8, Conversion::Reel},
    {232, 8, MDateInspection, 8, Conversion::Reel},
};
// The current 288-byte layout is joined from three pieces. Each row gives the file position and
// width, then the member and its width, then the conversion and, for a reference, its table and
// rule. This piece ends at 8 + 31 = 39, which is where the shared address block is told to start.
constexpr Champ DebutInfos[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MProfesseur, 4, Ref, &TableProfesseur, Toujours},
    {8, 31, MNomJeuneFille, 31, Txt},
};
// Positions follow the aligned file record, not the packed structure: NumeroTel2 ends at 209 + 21
// = 230 but Grade starts at 232, and after the single byte of Support at 260 the first date waits
// until 264. The last date ends at 280 + 8 = 288, the size given in DispositionsInfos.
constexpr Champ FinInfos[] = {
    {180, 4, MVilleInfos, 4, Ref, &TableVille, Sinon},
    {184, 4, MPaysInfos, 4, Ref, &TablePays, Sinon},
    {188, 21, MNumeroTel1, 21, Txt},
    {209, 21, MNumeroTel2, 21, Txt},
    {232, 4, MGrade, 4, Ref, &TableGrade, Sinon},
    {236, 4, MEchelonGrade, 4},
    {240, 4, MModaliteAffectation, 4, Ref, &TableModaliteAffectation, Sinon},
    {244, 4, MModaliteService, 4, Ref, &TableModaliteService, Sinon},
    {248, 4, MFonctionProf, 4, Ref, &TableFonctionProf, Sinon},
    {252, 4, MNatureSupport, 4, Ref, &TableNatureSupport, Sinon},
    {256, 4, MDisciplineInfos, 4, Ref, &TableDiscipline, Toujours},
    {260, 1, MSupport, 1},
    {264, 8, MDateGrade, 8, Conversion::Reel},
    {272, 8, MDateAffectation, 8, Conversion::Reel},
    {280, 8, MDateInspection, 8, Conversion::Reel},
};
constexpr auto ChampsInfos = JoindreChamps(DebutInfos, ChampsAdresse<T>(39), FinInfos);
// The stored record size tells the layouts apart: 240 bytes for the one limited to versions before
// 13, 288 for the current one. ApresLectureInfosProfesseurs tests the same 240, so the two must
// change together.
constexpr Disposition DispositionsInfos[] = {
    {240, ChampsInfosAvant13, {13, 0, 0, 0}, 1},
    {288, ChampsInfos},
};
// Record size in the old stream read by LireInfosProfesseurFlux. Those records start directly with
// the teacher, without an Ident, so their fields sit 4 bytes earlier than in the 240-byte layout
// up to Support, and the dates 8 bytes earlier; the last date ends at 224 + 8 = 232.
constexpr size_t TailleFluxAncien = 232;

// Raw characters of a stored text, and a raw text stored (both in the file's code page).
std::string_view Octets(const uint8_t* champ) { return {reinterpret_cast<const char*>(champ + 1), champ[0]}; }
// Writes a length byte followed by the characters, cut to `capacite`. The capacity leaves out the
// length byte, so a field of 33 bytes takes 32, and it must fit in a byte itself. Bytes after the
// text are left as they were; RepartirAdresse clears the lines beforehand.
void PoserOctetsInfosProfesseurs(uint8_t* champ, size_t capacite, std::string_view octets)
{
    const size_t n = std::min(octets.size(), capacite);
    champ[0] = uint8_t(n);
    std::memcpy(champ + 1, octets.data(), n);
}

// The single address of the old layouts goes into the first two lines, 30 characters in the first.
void RepartirAdresse(T& a, std::string_view adresse)
{
    // The copy is needed because `adresse` may be a view into a.Adresse1 itself, as it is after
    // reading a 240-byte record: the clearing on the next line would wipe the text before it is
    // split.
    const std::string texte(adresse);
    // Clears all four lines in one go, which relies on their being adjacent and of equal size in
    // the structure. It also removes the town label that the old layout parks in Adresse3, so that
    // label must be read before this call.
    std::memset(a.Adresse1, 0, sizeof a.Adresse1 * 4);
    // An address of 45 characters gives 30 in the first line and 15 in the second; one of 60, the
    // most the old field holds, fills 30 and 30. The cut counts bytes and pays no heed to words.
    PoserOctetsInfosProfesseurs(a.Adresse1, 32, std::string_view(texte).substr(0, 30));
    if (texte.size() > 30)
        PoserOctetsInfosProfesseurs(a.Adresse2, 32, std::string_view(texte).substr(30, 30));
}

// Hook run on a record once its layout has been applied. A record of the 288-byte layout is
// already complete and passes untouched; the 240-byte one still has its address spread over two
// lines and its town as text.
bool ApresLectureInfosProfesseurs(void* article, const Disposition& lue)
{
    if (lue.taille != 240)
        return true;
    auto& a = *static_cast<T*>(article);
    // The town is taken out first, since RepartirAdresse clears Adresse3 where the layout put it.
    const std::string ville = LireTexte(&a, MAdresse3, 31);
    RepartirAdresse(a, Octets(a.Adresse1));
    // The old layout carries a label, not a number: an empty one becomes the nameless town,
    // another is looked up in the towns and added there when absent. Loading old records can
    // therefore add rows to the town table.
    a.Ville = ville.empty() ? VilleSansLibelle() : TrouverOuCreerVille(ville);
    // The 240-byte layout has no country field, so the record gets the placeholder country.
    a.Pays = PaysSansNom();
    return true;
}

// Text callbacks for the dump lines that are not a plain field: they receive the record being
// traced and read it directly, without moving the table.
std::string TexteVille(const void* a) { return LibelleVille(static_cast<const T*>(a)->Ville); }
std::string TextePays(const void* a) { return NomPays(static_cast<const T*>(a)->Pays); }
std::string TexteSupportArticle(const void* a) { return TexteSupport(static_cast<const T*>(a)->Support); }
// A date of 0 stands for no date and gives an empty text, in the dump as in the date getters.
std::string DateCourte(double date) { return date == 0 ? std::string() : DateToStr(date); }
std::string TexteDateGrade(const void* a) { return DateCourte(static_cast<const T*>(a)->DateGrade); }
std::string TexteDateAffectation(const void* a) { return DateCourte(static_cast<const T*>(a)->DateAffectation); }
std::string TexteDateInspection(const void* a) { return DateCourte(static_cast<const T*>(a)->DateInspection); }

// A mask with bit 3 alone (value 8), given to every reference line of the dump to select what is
// shown of the row referred to.
constexpr uint64_t LibelleSeul = uint64_t(1) << 3;
// Lines with an offset and a width are read straight from the record; those with 0, 0 get their
// text from the callback instead. The town and the country take that second way and so appear as a
// label and a name, not as numbers.
constexpr ChampTrace TraceInfos[] = {
    {"Professeur = %d;", MProfesseur, 4, GenreTrace::Reference, nullptr, &TableProfesseur, LibelleSeul},
    {"NomJeuneFille = '%s';", MNomJeuneFille, 31},
    {"Adresse1 = '%s';", MAdresse1, 33},
    {"Adresse2 = '%s';", MAdresse2, 33},
    {"Adresse3 = '%s';", MAdresse3, 33},
    {"Adresse4 = '%s';", MAdresse4, 33},
    {"CodePostal = '%s';", MCodePostal, 6},
    {"Ville = '%s';", 0, 0, GenreTrace::Texte, TexteVille},
    {"Pays = %s;", 0, 0, GenreTrace::Texte, TextePays},
    {"NumeroTel1 = '%s';", MNumeroTel1, 21},
    {"NumeroTel2 = '%s';", MNumeroTel2, 21},
    {"Grade = %d;", MGrade, 4, GenreTrace::Reference, nullptr, &TableGrade, LibelleSeul},
    {"EchelonGrade = %d;", MEchelonGrade, 4, GenreTrace::Entier},
    {"ModaliteAffectation = %d;", MModaliteAffectation, 4, GenreTrace::Reference, nullptr, &TableModaliteAffectation,
     LibelleSeul},
    {"ModaliteService = %d;", MModaliteService, 4, GenreTrace::Reference, nullptr, &TableModaliteService, LibelleSeul},
    {"FonctionProf = %d;", MFonctionProf, 4, GenreTrace::Reference, nullptr, &TableFonctionProf, LibelleSeul},
    {"NatureSupport = %d;", MNatureSupport, 4, GenreTrace::Reference, nullptr, &TableNatureSupport, LibelleSeul},
    {"Discipline = %d;", MDisciplineInfos, 4, GenreTrace::Reference, nullptr, &TableDiscipline, LibelleSeul},
    {"Support = %s;", 0, 0, GenreTrace::Texte, TexteSupportArticle},
    {"DateGrade = %s;", 0, 0, GenreTrace::Texte, TexteDateGrade},
    {"DateAffectation = %s;", 0, 0, GenreTrace::Texte, TexteDateAffectation},
    {"DateInspection = %s;", 0, 0, GenreTrace::Texte, TexteDateInspection},
};

// The buffer that every search, creation and change of this table works in. A pointer to it stays
// usable across a search, but the fields it shows are then those of the record found.
T* InfosProfesseursCourant() { return Article<T>(TableInfosProfesseur); }
// The strict test: a record number of 0 means that the buffer holds nothing stored. The blank
// record of LireInfosProfesseurPourLecture fails it, whereas AvecCourantOuBrouillon lets it
// through.
bool AvecCourant()
{
    T* h = InfosProfesseursCourant();
    return h && XiNumeroCourant(h) != 0;
}

// The nameless teacher exists as a row but is refused here, so no blank record is prepared for it,
// and in the check an information record attached to it counts as incorrect.
bool ProfesseurValideInfosProfesseurs(uint32_t professeur) { return ProfesseurExiste(professeur) && professeur != ProfesseurSansNom(); }

// The teacher whose blank record the buffer holds for reading (0: none).
uint32_t ProfesseurEnBrouillon = 0;

// A current record, or the blank record prepared for reading that a change will store.
bool AvecCourantOuBrouillon(const T* h)
{
    // The blank record counts only while the buffer still carries the teacher it was made for. A
    // search for another teacher writes its number into the key field, and the mark then no longer
    // matches.
    return h && (XiNumeroCourant(const_cast<T*>(h)) != 0 ||
                 (ProfesseurEnBrouillon != 0 && h->Professeur == ProfesseurEnBrouillon));
}

// A change of the current record under `code`, put back when the engine refuses it. A blank record prepared
// for reading is stored first: a base only looked at keeps no record it did not need.
bool Changer(CodeTraitement code, const std::function<void(T&)>& changer)
{
    // The pointer is taken once: if the blank record has to be stored below, the search or the
    // creation refills the same buffer and `h` then shows the stored record.
    T* h = InfosProfesseursCourant();
    if (!AvecCourantOuBrouillon(h))
        return false;
    // The teacher is saved and the mark removed before anything else, because the search and the
    // creation both overwrite the buffer. If the creation fails, no change is made and the blank
    // record is no longer accepted as current.
    if (XiNumeroCourant(h) == 0) {
        const uint32_t professeur = ProfesseurEnBrouillon;
        ProfesseurEnBrouillon = 0;
        // Searching comes before creating: the teacher may have received a record since the blank
        // one was prepared, and that record must then take the change. A creation runs as a change
        // of its own, under the creation code, before the edit starts.
        if (!ChercherInfosProfesseurDeProfesseur(professeur) && !CreerInfosProfesseur(professeur))
            return false;
    }
    return RunDataChange(code, [&] {
        // The whole record is copied before the edit. When XiModifier refuses, for instance, a new
        // grade, the copy goes back so that the buffer does not go on showing a value the base
        // does not hold, and the caller gets false.
        const T avant = *h;
        changer(*h);
        if (XiModifier(h))
            return true;
        *h = avant;
        return false;
    });
}

// Returns false both when there is no record and when the text is already the stored one, so false
// does not by itself mean a failure. ModifierReference differs: it answers true for an unchanged
// value.
bool ModifierTexte(uint8_t variante, uint16_t membre, uint16_t largeur, std::string_view texte)
{
    T* h = InfosProfesseursCourant();
    if (!AvecCourantOuBrouillon(h))
        return false;
    // The text is first set in a copy of the record, so the comparison is between two texts in
    // stored form, after PoserTexte has fitted the new one to the field. The live buffer stays
    // untouched until Changer.
    T essai = *h;
    PoserTexte(&essai, membre, largeur, texte);
    const auto* nouveau = reinterpret_cast<const uint8_t*>(&essai) + membre;
    const auto* ancien = reinterpret_cast<const uint8_t*>(h) + membre;
    // Only the length byte and the characters it counts are compared; whatever remains behind them
    // in the field is not part of the text and must not make equal texts look different.
    if (nouveau[0] == ancien[0] && std::memcmp(nouveau + 1, ancien + 1, nouveau[0]) == 0)
        return false;
    return Changer(Code(TableInfosProfesseur, 2, variante), [&](T& a) { PoserTexte(&a, membre, largeur, texte); });
}

// None or an existing row of `cible` (the discipline: an existing one only).
bool ReferenceAcceptee(const Table& cible, uint32_t valeur, bool optionnelle)
{
    // 0 means no reference and passes only for an optional field; another number must be an
    // existing row. Setters, list setters and the check share this rule, so what a setter accepts
    // the check accepts too.
    return valeur == 0 ? optionnelle : Existe(cible, valeur);
}

// The fields are packed: read and written through copies, never in place.
uint32_t Valeur(const T& a, uint32_t T::*champ)
{
    uint32_t v;
    std::memcpy(&v, &(a.*champ), sizeof v);
    return v;
}

// Changes one reference after ReferenceAcceptee has let the value through. A refused value gives
// false; an unchanged one gives true without running a change. So choosing the placeholder country
// on a blank record, which already has it, succeeds and still stores nothing.
bool ModifierReference(CodeTraitement code, uint32_t T::*champ, const Table& cible, uint32_t valeur,
                       bool optionnelle = true)
{
    T* h = InfosProfesseursCourant();
    if (!AvecCourantOuBrouillon(h) || !ReferenceAcceptee(cible, valeur, optionnelle))
        return false;
    if (Valeur(*h, champ) == valeur)
        return true;
    return Changer(code, [&](T& a) { std::memcpy(&(a.*champ), &valeur, sizeof valeur); });
}

// The setter for plain values (echelon, support, dates), which have no table to be checked
// against. An unchanged value gives false and runs no change: support 0 set on a blank record,
// whose support is 0, leaves that record unstored.
template <class V>
bool ModifierValeur(uint8_t variante, V T::*champ, V valeur)
{
    T* h = InfosProfesseursCourant();
    if (!AvecCourantOuBrouillon(h))
        return false;
    // Packed fields: copied, never loaded in place.
    V actuel;
    std::memcpy(&actuel, &(h->*champ), sizeof(V));
    if (actuel == valeur)
        return false;
    return Changer(Code(TableInfosProfesseur, 2, variante),
                   [&](T& a) { std::memcpy(&(a.*champ), &valeur, sizeof(V)); });
}

// The list setters: the reference checked once under the list's code, then each record through the
// single setter.
bool PourLaListe(TListeCardinaux& liste, uint8_t variante, bool accepte, const std::function<bool()>& modifier)
{
    // An empty list succeeds at once, before the treatment is opened and even when the reference
    // would be refused.
    if (liste.Nombre == 0)
        return true;
    // Opened before the reference is judged, so that a refusal also happens inside the list's
    // treatment. The single setters called afterwards open their own changes within it.
    TreatmentScope traitement(Code(TableInfosProfesseur, 2, variante));
    if (!accepte)
        return false;
    return PourChaqueDuTableau(TableInfosProfesseur, liste, modifier);
}

// A callback answering true ends the walk, one answering false lets it go on. The fields searched
// this way have no index of their own: the records are taken through the teacher index and
// compared on `membre`.
bool PourChaqueDeValeur(uint16_t membre, uint32_t valeur, const TRappelInfosProfesseur& rappel, void* donnees)
{
    // Teacher order, on the numbers taken first: the callback may change or delete its record.
    return ParcourirChamp32(TableInfosProfesseur, 3, membre, valeur, [&] { return rappel(donnees); });
}

// A reference of 0 points to no row, so it gives an empty text without a lookup.
std::string TexteDe(const Table& d, uint32_t numero, uint16_t membre, uint16_t largeur)
{
    return numero == 0 ? std::string() : Texte(d, numero, membre, largeur);
}

constexpr const char* ImpossibleInfosProfesseurs = "Correction impossible pour l' InfosProfesseur ";

// One reference examined by VerifierInfosProfesseurCourant: where it is, which table it must point
// into, whether 0 is allowed, the message when it is wrong and the routine that puts the
// placeholder back.
struct ControleInfos {
    uint32_t T::*champ;
    const Table* cible;
    bool optionnelle;
    const char* incorrect;
    bool (*reparer)();
};
// The teacher is left out because it has no neutral value to fall back on; the check treats it
// separately. The discipline is the one entry that refuses 0.
const ControleInfos ControlesInfos[] = {
    {&T::Pays, &TablePays, true, "NumeroPays incorrect pour l' InfosProfesseur ", ReinitialiserPaysInfosProfesseur},
    {&T::Ville, &TableVille, true, "NumeroVille incorrect pour l' InfosProfesseur ", ReinitialiserVilleInfosProfesseur},
    {&T::Grade, &TableGrade, true, "NumeroGrade incorrect pour l' InfosProfesseur ", ReinitialiserGradeInfosProfesseur},
    {&T::ModaliteAffectation, &TableModaliteAffectation, true,
     "NumeroModaliteAffectation incorrect pour l' InfosProfesseur ", ReinitialiserModaliteAffectationInfosProfesseur},
    {&T::ModaliteService, &TableModaliteService, true, "NumeroModaliteService incorrect pour l' InfosProfesseur ",
     ReinitialiserModaliteServiceInfosProfesseur},
    {&T::FonctionProf, &TableFonctionProf, true, "NumeroFonctionProf incorrect pour l' InfosProfesseur ",
     ReinitialiserFonctionProfInfosProfesseur},
    {&T::NatureSupport, &TableNatureSupport, true, "NumeroNatureSupport incorrect pour l' InfosProfesseur ",
     ReinitialiserNatureSupportInfosProfesseur},
    {&T::Discipline, &TableDiscipline, false, "NumeroDiscipline incorrect pour l' InfosProfesseur ",
     ReinitialiserDisciplineInfosProfesseur},
};

// Merges translate these (the teacher and the discipline always, the others when set); the check
// runs its own walk (VerifierInfosProfesseurCourant).
constexpr ControleReference ReferencesFusion[] = {
    {MProfesseur, &TableProfesseur, false, ""},
    {MDisciplineInfos, &TableDiscipline, false, ""},
    {MPaysInfos, &TablePays, true, ""},
    {MGrade, &TableGrade, true, ""},
    {MModaliteAffectation, &TableModaliteAffectation, true, ""},
    {MModaliteService, &TableModaliteService, true, ""},
    {MFonctionProf, &TableFonctionProf, true, ""},
    {MNatureSupport, &TableNatureSupport, true, ""},
};

} // namespace

// Gathers the pieces above for the shared table code. The module number goes into the treatment
// codes built by Code(), and the key member is the teacher number, as these records have no name
// of their own. ApresLectureInfosProfesseurs is attached here, so it also applies to reads that do
// not start from this file's routines.
const Table TableInfosProfesseur{
    .nom = "INFOSPROFESSEUR",
    .module = 0x31,
    .tailleArticle = sizeof(T),
    .index = IndexInfos,
    .dispositions = DispositionsInfos,
    .membreCle = MProfesseur,
    .largeurCle = 4,
    .libelle = "InfosProfesseur",
    .trace = TraceInfos,
    .champsIdentifiants = 1,
    .correctionImpossible = ImpossibleInfosProfesseurs,
    .references = ReferencesFusion,
    .parDefaut = ModeDefauts::Vide,
    .apresLecture = ApresLectureInfosProfesseurs,
    .nonSupprimableSi = 0,
    .etat = EtatDe<T>,
    .verifier = VerifierTableInfosProfesseur,
};

void DeclarerTableInfosProfesseur(TNetBase& base)
{
    Declarer(TableInfosProfesseur, base);
}

void InscrireTableInfosProfesseur()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableInfosProfesseur.nom, DeclarerTableInfosProfesseur);
    // Builds a probe for one field: its callback answers true at once, so the walk stops at the
    // first record holding the value and returns true, or returns false when no record does.
    const auto utilise = [](uint16_t membre) {
        return [membre](uint32_t n) { return PourChaqueDeValeur(membre, n, [](void*) { return true; }, nullptr); };
    };
    // Builds a deletion step that resets the field in each record holding the deleted row. The `&&
    // false` makes the callback answer false whatever the reset returns; a true would stop the
    // walk and leave the later records pointing at a row about to go.
    const auto retirer = [](uint16_t membre, bool (*reinitialiser)()) {
        return [membre, reinitialiser](uint32_t n) {
            PourChaqueDeValeur(membre, n, [reinitialiser](void*) { return reinitialiser() && false; }, nullptr);
        };
    };
    // The information record belongs to its teacher and goes with it, whereas the steps below keep
    // the record and only replace one reference. A teacher without a record needs nothing.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::InfosProfesseur, [](uint32_t professeur) {
        if (ChercherInfosProfesseurDeProfesseur(professeur))
            SupprimerInfosProfesseur();
    });
    using namespace RaisonSuppressionNomenclature;
    // The pattern used from here on: the probe tells whether a row is used, under a bit reserved
    // for this table among the holders, and the step takes care of the uses when the row is
    // deleted. A bit or rank changed here has to stay distinct from those of the other holders of
    // the same table.
    InscrireSondeUtilisation(TableGrade, BitInfosProfesseur, utilise(MGrade));
    InscrireEtapeSuppression(TableGrade, RangInfosProfesseur, retirer(MGrade, ReinitialiserGradeInfosProfesseur));
    // A nature of post stays deletable when used: its records are left without one.
    InscrireEtapeSuppression(TableNatureSupport, RangInfosProfesseur,
                             retirer(MNatureSupport, ReinitialiserNatureSupportInfosProfesseur));
    InscrireSondeUtilisation(TableModaliteService, BitInfosProfesseur, utilise(MModaliteService));
    InscrireEtapeSuppression(TableModaliteService, RangInfosProfesseur,
                             retirer(MModaliteService, ReinitialiserModaliteServiceInfosProfesseur));
    InscrireSondeUtilisation(TableModaliteAffectation, BitInfosProfesseur, utilise(MModaliteAffectation));
    InscrireEtapeSuppression(TableModaliteAffectation, RangInfosProfesseur,
                             retirer(MModaliteAffectation, ReinitialiserModaliteAffectationInfosProfesseur));
    InscrireSondeUtilisation(TableFonctionProf, 1, utilise(MFonctionProf));
    InscrireEtapeSuppression(TableFonctionProf, RangSuppression::FonctionProfInfosProfesseur,
                             retirer(MFonctionProf, ReinitialiserFonctionProfInfosProfesseur));
    InscrireSondeUtilisation(TableVille, 2, utilise(MVilleInfos));
    InscrireEtapeSuppression(TableVille, RangSuppression::VilleInfosProfesseur,
                             retirer(MVilleInfos, ReinitialiserVilleInfosProfesseur));
    InscrireSondeUtilisation(TablePays, BitUtilisationPays::InfosProfesseur, utilise(MPaysInfos));
    InscrireEtapeSuppression(TablePays, RangSuppressionPays::InfosProfesseur,
                             retirer(MPaysInfos, ReinitialiserPaysInfosProfesseur));
    // The discipline cannot be 0, so its step relies on the nameless discipline as the
    // replacement.
    InscrireSondeUtilisation(TableDiscipline, BitUtilisationDiscipline::InfosProfesseurs, utilise(MDisciplineInfos));
    InscrireEtapeSuppression(TableDiscipline, RangSuppressionDiscipline::InfosProfesseurs,
                             retirer(MDisciplineInfos, ReinitialiserDisciplineInfosProfesseur));
}

uint32_t IdentInfosProfesseur(uint32_t infos) { return IdentDe(TableInfosProfesseur, infos); }
uint32_t InfosProfesseurDIdent(uint32_t ident) { return NumeroDIdent(TableInfosProfesseur, ident); }
bool InfosProfesseurExiste(uint32_t infos) { return Existe(TableInfosProfesseur, infos); }
uint32_t NombreDInfosProfesseur() { return Nombre(TableInfosProfesseur); }

bool ChercherInfosProfesseurParPosition(uint32_t position) { return ChercherPosition(TableInfosProfesseur, position); }

// Puts the number into the key field of the buffer, then searches on it. The buffer is modified
// even when nothing is found, so edits not yet stored must not be left in it. Only a result of 1
// counts as found; a teacher of 0 is refused before the buffer is touched.
bool ChercherInfosProfesseurDeProfesseur(uint32_t professeur)
{
    T* h = InfosProfesseursCourant();
    if (!h || professeur == 0)
        return false;
    h->Professeur = professeur;
    XiChercher(h, 3);
    return XiResultat == 1;
}

// Works from the current row of the teacher table and creates the record when there is none. It
// therefore writes to the base; LireInfosProfesseurPourLecture is the way to look without writing.
bool ChercherInfosProfesseurCourant()
{
    void* p = Handle(TableProfesseur);
    const uint32_t professeur = p ? XiNumeroCourant(p) : 0;
    if (professeur == 0)
        return false;
    return ChercherInfosProfesseurDeProfesseur(professeur) || CreerInfosProfesseur(professeur);
}

// Prepares an empty record in the buffer, without storing it. Clearing everything, head included,
// drops what the previous record left. The placeholders follow; town, grade and echelon stay 0, as
// do the dates, which means not given. The teacher is the nameless one until the caller sets the
// real one.
void InitialiserInfosProfesseur()
{
    T* h = InfosProfesseursCourant();
    if (!h)
        return;
    std::memset(h, 0, sizeof(T));
    h->Support = 0;
    h->Professeur = ProfesseurSansNom();
    h->ModaliteAffectation = ModaliteAffectationSansNom();
    h->ModaliteService = ModaliteServiceSansNom();
    h->FonctionProf = FonctionProfSansLibelle();
    h->NatureSupport = NatureSupportSansNom();
    h->Pays = PaysSansNom();
    h->Discipline = DisciplineSansNom();
}

bool AjouterInfosProfesseur() { return AjouterCourant(TableInfosProfesseur); }

// Answers true with either the stored record or a blank one in the buffer, and writes nothing to
// the base. Only a refused teacher or a missing buffer gives false.
bool LireInfosProfesseurPourLecture(uint32_t professeur)
{
    T* h = InfosProfesseursCourant();
    if (!h || !ProfesseurValideInfosProfesseurs(professeur))
        return false;
    if (ChercherInfosProfesseurDeProfesseur(professeur))
        return true;
    // Leaves the current record before the buffer is filled, so that its number is 0. Changer
    // recognises the blank record by that 0; with the old number still there, an edit would go to
    // the record of another teacher.
    XiRevenir(h, 0);
    InitialiserInfosProfesseur();
    h->Professeur = professeur;
    // The mark is set last, once the buffer holds the same teacher number, since
    // AvecCourantOuBrouillon requires both to agree.
    ProfesseurEnBrouillon = professeur;
    return true;
}

// Does not look for an existing record: both callers here search first, which keeps one record per
// teacher. The new record is the current one on success.
bool CreerInfosProfesseur(uint32_t professeur)
{
    if (!InfosProfesseursCourant() || professeur == 0 || !ProfesseurExiste(professeur))
        return false;
    return RunDataChange(Code(TableInfosProfesseur, 1), [&] {
        InitialiserInfosProfesseur();
        // The teacher is set after the initialisation, which would otherwise replace it with the
        // nameless teacher, and before the addition, which indexes it.
        InfosProfesseursCourant()->Professeur = professeur;
        return AjouterInfosProfesseur();
    });
}

bool SupprimerInfosProfesseur() { return SupprimerCourant(TableInfosProfesseur, true); }

bool SupprimerInfosProfesseurDuProfesseurCourant()
{
    void* p = Handle(TableProfesseur);
    if (!p || XiNumeroCourant(p) == 0 || !InfosProfesseursCourant())
        return false;
    // The search moves the information table; the guard brings it back to the caller's position on
    // leaving, whether or not a record was deleted.
    XiPositionGuard garde(InfosProfesseursCourant());
    return ChercherInfosProfesseurDeProfesseur(XiNumeroCourant(p)) && SupprimerInfosProfesseur();
}

// The hexadecimal number completes the treatment code, so each field has its own. The widths
// include the length byte: 33 leaves 32 characters for an address line, 6 leaves five for the
// postcode.
bool ModifierNomJeuneFilleInfosProfesseur(std::string_view t) { return ModifierTexte(0x00, MNomJeuneFille, 31, t); }
bool ModifierAdresse1InfosProfesseur(std::string_view t) { return ModifierTexte(0x02, MAdresse1, 33, t); }
bool ModifierAdresse2InfosProfesseur(std::string_view t) { return ModifierTexte(0x04, MAdresse2, 33, t); }
bool ModifierAdresse3InfosProfesseur(std::string_view t) { return ModifierTexte(0x06, MAdresse3, 33, t); }
bool ModifierAdresse4InfosProfesseur(std::string_view t) { return ModifierTexte(0x08, MAdresse4, 33, t); }
bool ModifierCodePostalInfosProfesseur(std::string_view t) { return ModifierTexte(0x0A, MCodePostal, 6, t); }
bool ModifierNumeroTel1InfosProfesseur(std::string_view t) { return ModifierTexte(0x11, MNumeroTel1, 21, t); }
bool ModifierNumeroTel2InfosProfesseur(std::string_view t) { return ModifierTexte(0x13, MNumeroTel2, 21, t); }

// Takes a town number, not a label: a label must first go through TrouverOuCreerVille, as the
// loading routines do.
bool ModifierVilleInfosProfesseur(uint32_t ville)
{
    return ModifierReference(Code(TableInfosProfesseur, 2, 0x0C), &T::Ville, TableVille, ville);
}
bool ModifierPaysInfosProfesseur(uint32_t pays)
{
    // The teacher module's code of the country.
    return ModifierReference(0x80130262u, &T::Pays, TablePays, pays);
}
bool ModifierGradeInfosProfesseur(uint32_t grade)
{
    return ModifierReference(Code(TableInfosProfesseur, 2, 0x15), &T::Grade, TableGrade, grade);
}
bool ModifierEchelonGradeInfosProfesseur(int32_t echelon) { return ModifierValeur(0x17, &T::EchelonGrade, echelon); }
bool ModifierModaliteAffectationInfosProfesseur(uint32_t modalite)
{
    return ModifierReference(Code(TableInfosProfesseur, 2, 0x19), &T::ModaliteAffectation, TableModaliteAffectation,
                             modalite);
}
bool ModifierModaliteServiceInfosProfesseur(uint32_t modalite)
{
    return ModifierReference(Code(TableInfosProfesseur, 2, 0x1B), &T::ModaliteService, TableModaliteService, modalite);
}
bool ModifierFonctionProfInfosProfesseur(uint32_t fonction)
{
    return ModifierReference(Code(TableInfosProfesseur, 2, 0x1D), &T::FonctionProf, TableFonctionProf, fonction);
}
bool ModifierNatureSupportInfosProfesseur(uint32_t nature)
{
    return ModifierReference(Code(TableInfosProfesseur, 2, 0x20), &T::NatureSupport, TableNatureSupport, nature);
}
// The final false makes 0 a refused value: to remove a discipline, pass the nameless one, as
// ReinitialiserDisciplineInfosProfesseur does.
bool ModifierDisciplineInfosProfesseur(uint32_t discipline)
{
    return ModifierReference(Code(TableInfosProfesseur, 2, 0x22), &T::Discipline, TableDiscipline, discipline, false);
}
bool ModifierSupportInfosProfesseur(uint8_t support) { return ModifierValeur(0x24, &T::Support, support); }
// Passing 0 clears the date, which is then shown as an empty text.
bool ModifierDateGradeInfosProfesseur(double date) { return ModifierValeur(0x26, &T::DateGrade, date); }
bool ModifierDateAffectationInfosProfesseur(double date) { return ModifierValeur(0x28, &T::DateAffectation, date); }
bool ModifierDateInspectionInfosProfesseur(double date) { return ModifierValeur(0x2A, &T::DateInspection, date); }

// Each list setter uses the code just above that of its single setter, here 0x16 after 0x15. The
// reference is judged once for the whole list, so an unknown grade changes no record at all.
bool ModifierGradeTableauInfosProfesseur(TListeCardinaux& liste, uint32_t grade)
{
    return PourLaListe(liste, 0x16, ReferenceAcceptee(TableGrade, grade, true),
                       [&] { return ModifierGradeInfosProfesseur(grade); });
}
// A plain value has no reference to judge, hence the constant true.
bool ModifierEchelonGradeTableauInfosProfesseur(TListeCardinaux& liste, int32_t echelon)
{
    return PourLaListe(liste, 0x18, true, [&] { return ModifierEchelonGradeInfosProfesseur(echelon); });
}
bool ModifierModaliteAffectationTableauInfosProfesseur(TListeCardinaux& liste, uint32_t modalite)
{
    return PourLaListe(liste, 0x1A, ReferenceAcceptee(TableModaliteAffectation, modalite, true),
                       [&] { return ModifierModaliteAffectationInfosProfesseur(modalite); });
}
bool ModifierModaliteServiceTableauInfosProfesseur(TListeCardinaux& liste, uint32_t modalite)
{
    return PourLaListe(liste, 0x1C, ReferenceAcceptee(TableModaliteService, modalite, true),
                       [&] { return ModifierModaliteServiceInfosProfesseur(modalite); });
}
bool ModifierFonctionProfTableauInfosProfesseur(TListeCardinaux& liste, uint32_t fonction)
{
    return PourLaListe(liste, 0x1E, ReferenceAcceptee(TableFonctionProf, fonction, true),
                       [&] { return ModifierFonctionProfInfosProfesseur(fonction); });
}
bool ModifierNatureSupportTableauInfosProfesseur(TListeCardinaux& liste, uint32_t nature)
{
    return PourLaListe(liste, 0x21, ReferenceAcceptee(TableNatureSupport, nature, true),
                       [&] { return ModifierNatureSupportInfosProfesseur(nature); });
}
bool ModifierSupportTableauInfosProfesseur(TListeCardinaux& liste, uint8_t support)
{
    return PourLaListe(liste, 0x25, true, [&] { return ModifierSupportInfosProfesseur(support); });
}
bool ModifierDateGradeTableauInfosProfesseur(TListeCardinaux& liste, double date)
{
    return PourLaListe(liste, 0x27, true, [&] { return ModifierDateGradeInfosProfesseur(date); });
}
bool ModifierDateAffectationTableauInfosProfesseur(TListeCardinaux& liste, double date)
{
    return PourLaListe(liste, 0x29, true, [&] { return ModifierDateAffectationInfosProfesseur(date); });
}
bool ModifierDateInspectionTableauInfosProfesseur(TListeCardinaux& liste, double date)
{
    return PourLaListe(liste, 0x2B, true, [&] { return ModifierDateInspectionInfosProfesseur(date); });
}

// The Reinitialiser routines put the placeholder in the current record and answer false even when
// the change fails. As walk callbacks they thus never stop the walk, and a caller that needs the
// outcome must read the field again, as the check does.
bool ReinitialiserGradeInfosProfesseur()
{
    ModifierGradeInfosProfesseur(GradeSansNom());
    return false;
}
bool ReinitialiserModaliteAffectationInfosProfesseur()
{
    ModifierModaliteAffectationInfosProfesseur(ModaliteAffectationSansNom());
    return false;
}
bool ReinitialiserModaliteServiceInfosProfesseur()
{
    ModifierModaliteServiceInfosProfesseur(ModaliteServiceSansNom());
    return false;
}
bool ReinitialiserFonctionProfInfosProfesseur()
{
    ModifierFonctionProfInfosProfesseur(FonctionProfSansLibelle());
    return false;
}
bool ReinitialiserNatureSupportInfosProfesseur()
{
    ModifierNatureSupportInfosProfesseur(NatureSupportSansNom());
    return false;
}
bool ReinitialiserPaysInfosProfesseur()
{
    ModifierPaysInfosProfesseur(PaysSansNom());
    return false;
}
bool ReinitialiserVilleInfosProfesseur()
{
    ModifierVilleInfosProfesseur(VilleSansLibelle());
    return false;
}
// This works only if the nameless discipline exists: for this field a 0 would be turned down by
// ReferenceAcceptee and the old value would remain.
bool ReinitialiserDisciplineInfosProfesseur()
{
    ModifierDisciplineInfosProfesseur(DisciplineSansNom());
    return false;
}

// The public walks by value, one for each reference other than the teacher. They keep the rules of
// PourChaqueDeValeur: teacher order, true stops, and the callback may change or delete the record
// it is on.
bool PourChaqueInfosProfesseurDeGrade(uint32_t v, const TRappelInfosProfesseur& r, void* d) { return PourChaqueDeValeur(MGrade, v, r, d); }
bool PourChaqueInfosProfesseurDeModaliteAffectation(uint32_t v, const TRappelInfosProfesseur& r, void* d)
{
    return PourChaqueDeValeur(MModaliteAffectation, v, r, d);
}
bool PourChaqueInfosProfesseurDeModaliteService(uint32_t v, const TRappelInfosProfesseur& r, void* d)
{
    return PourChaqueDeValeur(MModaliteService, v, r, d);
}
bool PourChaqueInfosProfesseurDeFonctionProf(uint32_t v, const TRappelInfosProfesseur& r, void* d)
{
    return PourChaqueDeValeur(MFonctionProf, v, r, d);
}
bool PourChaqueInfosProfesseurDeNatureSupport(uint32_t v, const TRappelInfosProfesseur& r, void* d)
{
    return PourChaqueDeValeur(MNatureSupport, v, r, d);
}
bool PourChaqueInfosProfesseurDeDiscipline(uint32_t v, const TRappelInfosProfesseur& r, void* d)
{
    return PourChaqueDeValeur(MDisciplineInfos, v, r, d);
}
bool PourChaqueInfosProfesseurDeVille(uint32_t v, const TRappelInfosProfesseur& r, void* d) { return PourChaqueDeValeur(MVilleInfos, v, r, d); }
bool PourChaqueInfosProfesseurDePays(uint32_t v, const TRappelInfosProfesseur& r, void* d) { return PourChaqueDeValeur(MPaysInfos, v, r, d); }

std::string NomJeuneFilleInfosProfesseurCourant() { return TexteCourant(TableInfosProfesseur, MNomJeuneFille, 31); }
std::string Adresse1InfosProfesseurCourant() { return TexteCourant(TableInfosProfesseur, MAdresse1, 33); }
std::string Adresse2InfosProfesseurCourant() { return TexteCourant(TableInfosProfesseur, MAdresse2, 33); }
std::string Adresse3InfosProfesseurCourant() { return TexteCourant(TableInfosProfesseur, MAdresse3, 33); }
std::string Adresse4InfosProfesseurCourant() { return TexteCourant(TableInfosProfesseur, MAdresse4, 33); }
std::string CodePostalInfosProfesseurCourant() { return TexteCourant(TableInfosProfesseur, MCodePostal, 6); }
std::string NumeroTel1InfosProfesseurCourant() { return TexteCourant(TableInfosProfesseur, MNumeroTel1, 21); }
std::string NumeroTel2InfosProfesseurCourant() { return TexteCourant(TableInfosProfesseur, MNumeroTel2, 21); }

// Generates a getter whose expression reads the record through `a`. The expression is evaluated
// only with a stored current record; otherwise, including on the blank record prepared for
// reading, the text is empty.
#define VOK_TEXTE_INFOS(Nom, expression)                                                                    \
    std::string Nom##InfosProfesseurCourant()                                                               \
    {                                                                                                       \
        const T* a = AvecCourant() ? InfosProfesseursCourant() : nullptr;                                                   \
        return a ? (expression) : std::string();                                                            \
    }
// References are shown by the label of their row and a reference of 0 as an empty text, except the
// discipline, which goes directly to NomDiscipline. An echelon of 0 is also shown as empty, while
// 7 gives "7".
VOK_TEXTE_INFOS(Ville, TexteDe(TableVille, a->Ville, offsetof(TVille, Libelle), 31))
VOK_TEXTE_INFOS(Pays, a->Pays == 0 ? std::string() : NomPays(a->Pays))
VOK_TEXTE_INFOS(Grade, TexteDe(TableGrade, a->Grade, offsetof(TNomenclatureProfesseur, Libelle), 26))
VOK_TEXTE_INFOS(ModaliteAffectation,
                TexteDe(TableModaliteAffectation, a->ModaliteAffectation, offsetof(TNomenclatureProfesseur, Libelle), 26))
VOK_TEXTE_INFOS(ModaliteService,
                TexteDe(TableModaliteService, a->ModaliteService, offsetof(TNomenclatureProfesseur, Libelle), 26))
VOK_TEXTE_INFOS(FonctionProf, a->FonctionProf == 0 ? std::string() : LibelleFonctionProf(a->FonctionProf))
VOK_TEXTE_INFOS(NatureSupport,
                TexteDe(TableNatureSupport, a->NatureSupport, offsetof(TNomenclatureProfesseur, Libelle), 26))
VOK_TEXTE_INFOS(EchelonGrade, a->EchelonGrade == 0 ? std::string() : std::to_string(a->EchelonGrade))
VOK_TEXTE_INFOS(Discipline, NomDiscipline(a->Discipline, "   "))
VOK_TEXTE_INFOS(Support, TexteSupport(a->Support))
VOK_TEXTE_INFOS(DateGrade, DateCourte(a->DateGrade))
VOK_TEXTE_INFOS(DateAffectation, DateCourte(a->DateAffectation))
VOK_TEXTE_INFOS(DateInspection, DateCourte(a->DateInspection))
#undef VOK_TEXTE_INFOS

std::string TexteSupport(uint8_t support)
{
    switch (support) {
    case 0: return "Principal";
    case 1: return "Secondaire";
    case 2: return "Gel\xC3\xA9";
    default: return "??";
    }
}

uint8_t SupportDepuisTexte(std::string_view texte)
{
    std::string minuscules(texte);
    // The cast to unsigned char is required: tolower is undefined for the negative values that
    // accented bytes take where char is signed.
    for (char& c : minuscules)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (minuscules == "p" || minuscules == "principal")
        return 0;
    if (minuscules == "s" || minuscules == "secondaire")
        return 1;
    // Whatever is not recognised gives 2, an empty text included. So "S" gives 1, "PRINCIPAL"
    // gives 0, and "Gelé" needs no test of its own.
    return 2;
}

// Checks the teacher, then the references of ControlesInfos, repairing when asked. True means that
// nothing was wrong, or that there was no current record to check.
bool VerifierInfosProfesseurCourant(bool reparer, bool signaler)
{
    T* h = InfosProfesseursCourant();
    if (!h || XiNumeroCourant(h) == 0)
        return true;
    // The number is kept because a repair or a deletion may move the table or empty the buffer;
    // `present` uses it to read the same record again and to learn whether it still exists.
    const uint32_t numero = XiNumeroCourant(h);
    const auto tracer = [] { return TracerInfosProfesseurCourant(1); };
    const auto supprimer = [] { SupprimerInfosProfesseur(); };
    const auto present = [h, numero] { return XiLireArticle(h, numero); };
    // The repair step is empty because no other teacher can be guessed for the record: what
    // remains is `supprimer`, the deletion.
    bool sain = VerifierAvecReparation(
        reparer, signaler, "NumeroProfesseur incorrect pour l' InfosProfesseur ", ImpossibleInfosProfesseurs,
        [h] { return ProfesseurValideInfosProfesseurs(h->Professeur); }, [] {}, tracer, supprimer);
    // Once the record has gone, its other fields must not be examined, and the answer is false
    // since something was wrong.
    if (!present())
        return false;
    for (const ControleInfos& c : ControlesInfos) {
        // Take a grade of 57 whose row no longer exists: it is not 0 and not found, so it is
        // invalid and ReinitialiserGradeInfosProfesseur puts the nameless grade in its place. A
        // country of 0 passes, a discipline of 0 does not.
        const auto valide = [h, &c] { return ReferenceAcceptee(*c.cible, Valeur(*h, c.champ), c.optionnelle); };
        if (valide())
            continue;
        // Set before the repair and never raised again: a record put right still makes the check
        // answer false, so the caller knows that a fault was met.
        sain = false;
        VerifierAvecReparation(reparer, signaler, c.incorrect, ImpossibleInfosProfesseurs, valide, c.reparer, tracer, supprimer);
        if (!present())
            return false;
    }
    return sain;
}

bool VerifierTableInfosProfesseur(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableInfosProfesseur, VerifierInfosProfesseurCourant, reparer, signaler);
}

std::string TracerInfosProfesseurCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                         bool recursif, bool idents)
{
    // The argument order differs from this routine's own: here the indentation comes last, after
    // the two flags. Since bool and integer convert into each other silently, a mix-up would still
    // compile.
    return TracerCourant(TableInfosProfesseur, champs, suffixe, recursif, idents, indentation);
}

// Loads `nombre` records from a stream. From version 10 on, the shared block reader does it with
// the layout of the current base; older records have no Ident and refer to rows by old ranks, so
// they are decoded by hand below.
void LireInfosProfesseurFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableInfosProfesseur, flux, nombre, ajouter, DispositionCourante(TableInfosProfesseur));
        return;
    }
    // The room for all the records is required before the first is read, so a count too large for
    // the stream is met before anything has been added.
    flux.ExigerReste(nombre, TailleFluxAncien);
    T* h = InfosProfesseursCourant();
    if (!ajouter || !h) {
        // Even when nothing is to be added, the bytes must be passed over so that the stream
        // stands at the next block: 3 records skip 3 x 232 = 696 bytes.
        flux.Sauter(size_t(nombre) * TailleFluxAncien);
        return;
    }
    const uint32_t contexte = ContexteTable(TableInfosProfesseur.nom);
    std::array<uint8_t, TailleFluxAncien> b{};
    // The fields are packed: the translated value is returned, never bound by reference.
    const auto traduire = [&b](size_t position, const Table& d, uint32_t defaut) {
        // Translates the old reference found at `position`. A 0, or a reference that cannot be
        // translated, gives `defaut`; the calls below pass the value just set by
        // InitialiserInfosProfesseur, so such a field keeps its initial value.
        uint32_t v = octets::GetU32(b.data() + position);
        return v != 0 && TraduireReference(v, d) ? v : defaut;
    };
    // Ranks start at 1 and count every record of the stream, including those dropped, because
    // other old data refers to these records by that position.
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(b.data(), b.size());
        // Done for every record, so that a field left at its default does not inherit the value of
        // the record before.
        InitialiserInfosProfesseur();
        uint32_t professeur = octets::GetU32(b.data());
        // A record whose teacher cannot be translated is dropped: its bytes are already consumed,
        // so the stream stays in step, and no translation is recorded for its rank.
        if (!TraduireRessourceAncienne(professeur, 0))
            continue;
        h->Professeur = professeur;
        CopierTexte(h->NomJeuneFille, 31, b.data() + 4, 31);
        // The address field has a length byte and 60 characters. Limiting the view to 60 keeps the
        // text inside the field even when the length byte says more.
        RepartirAdresse(*h, Octets(b.data() + 35).substr(0, 60));
        CopierTexte(h->CodePostal, 6, b.data() + 96, 6);
        // The label passes through a scratch record so that it can be read with the same text
        // conversion as a stored field, without leaving the town in the third address line of the
        // record being built.
        T ville{};
        CopierTexte(ville.Adresse3, 31, b.data() + 102, 31);
        const std::string libelle = LireTexte(&ville, MAdresse3, 31);
        h->Ville = libelle.empty() ? VilleSansLibelle() : TrouverOuCreerVille(libelle);
        CopierTexte(h->NumeroTel1, 21, b.data() + 133, 21);
        CopierTexte(h->NumeroTel2, 21, b.data() + 154, 21);
        h->Grade = traduire(176, TableGrade, h->Grade);
        h->EchelonGrade = int32_t(octets::GetU32(b.data() + 180));
        h->ModaliteAffectation = traduire(184, TableModaliteAffectation, h->ModaliteAffectation);
        h->ModaliteService = traduire(188, TableModaliteService, h->ModaliteService);
        h->FonctionProf = traduire(192, TableFonctionProf, h->FonctionProf);
        h->NatureSupport = traduire(196, TableNatureSupport, h->NatureSupport);
        uint32_t discipline = octets::GetU32(b.data() + 200);
        // When the translation fails, the nameless discipline set by the initialisation stays.
        if (TraduireReference(discipline, TableDiscipline))
            h->Discipline = discipline;
        h->Support = b[204];
        h->DateGrade = octets::GetDouble(b.data() + 208);
        h->DateAffectation = octets::GetDouble(b.data() + 216);
        h->DateInspection = octets::GetDouble(b.data() + 224);
        // The rank in the old stream is tied to the number the record has just received, for the
        // references translated later. On failure the result is forced to -2, which
        // ControlerChargement finds when it is called right after.
        if (AjouterInfosProfesseur())
            AjouterTranslation(contexte, rang, XiNumeroCourant(h));
        else
            XiResultat = -2;
        ControlerChargement();
    }
}
