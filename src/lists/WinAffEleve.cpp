/*
 * Feeds the student list: it fills a working table of rows, gives the cells their texts, and
 * carries out the entries, class changes, deletions and filters asked from the list. The mark
 * EstExtrait in a student's record says who is shown; RemplirContenuEleves turns the marked
 * students into rows that hold two sort keys and a student number, and the texts are read from the
 * student table on demand. That table has one current record which many functions share, so a
 * student is read first and a XiPositionGuard puts the position back afterwards. The creation row
 * has number 0 and keeps its values in a separate record until the entry of the sex adds the
 * student. Hooks supply what other units know, such as delegates, families and the refresh of the
 * window.
 */
#include "lists/WinAffEleve.h"

#include "lists/LignesListe.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/TablesReference.h"
#include "model/records/WinMatiere.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// Null until the first filling. CreerLignesEleves replaces the table at each filling, so a pointer
// or row position kept from before a filling is no longer good afterwards.
TLigneEleve* LignesEleves = nullptr;

// The static local is built at the first call, so a unit can register its hooks whatever the order
// in which units start. A hook may be empty: test it before the call, as the helpers below do.
CrochetsListeEleves& CrochetsDeLaListeEleves()
{
    static CrochetsListeEleves crochets;
    return crochets;
}

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_eleves {

// Resource genres as the relation functions expect them; AjouterElevesARessource also compares its
// `genre` with these two values.
constexpr uint8_t GClasseEleve = 2, GPartieEleve = 3;
// More than 18 years (6575 days) between the birth and now.
constexpr double JoursMajorite = 6575;

// The pointer gives the shared buffer of the current record: its content changes with each read of
// the student table, so copy what must outlast another read. Null is possible and is tested by the
// callers.
TEleve* EleveUI() { return cadre::Article<TEleve>(TableEleve); }
// 0 means that no student can be read, so the text functions test it before they follow the
// pointer.
uint32_t EleveCourantNum()
{
    TEleve* e = EleveUI();
    return e != nullptr ? XiNumeroCourant(e) : 0;
}

// The values typed in the creation row stay here, outside the table, until a student is really
// added. GEnCreationPret tells whether the defaults have been loaded.
TEleve GEnCreation{};
bool GEnCreationPret = false;
// Set only when SaisirSexeEleve has added a student; 0 before that.
uint32_t GDernierCree = 0;
// The view of the rows published through ContenuListeEleves. Its Table must follow LignesEleves,
// so both change together in CreerLignesEleves and LibererContenuEleves.
TContenuEleves GContenu;

// Writes a short string: byte 0 holds the length, the bytes after it the text, 40 at the most. The
// cut comes after the conversion to Windows-1252, where a letter is one byte, so no letter is
// split. "Zoé" gives 3, 'Z', 'o', 0xE9. The bytes after the text are left as they were.
void EcrireCleEl(uint8_t (&cible)[41], const std::string& utf8)
{
    std::string brut = Utf8VersWindows1252(utf8);
    if (brut.size() > 40)
        brut.resize(40);
    cible[0] = static_cast<uint8_t>(brut.size());
    std::memcpy(cible + 1, brut.data(), brut.size());
}

// Frees the rows of the previous filling before it makes an empty table, then publishes that
// table, so the list can be asked for content even when no row follows.
void CreerLignesEleves()
{
    LibererLignes(LignesEleves);
    XiCreerTable(LignesEleves, -1, sizeof(TLigneEleve), 2);
    TLigneEleve* h = LignesEleves;
    XiDefinirIndex(h, IndexLignesEleves::Affichage, 3, false);
    XiDefinirCle(h, IndexLignesEleves::Affichage, 1, h->Cle1, sizeof h->Cle1, ComparerChainesCourtes);
    XiDefinirCle(h, IndexLignesEleves::Affichage, 2, h->Cle2, sizeof h->Cle2, ComparerChainesCourtes);
    // The student number as last key gives two students with the same two texts a fixed order, so
    // rows don't change places from one filling to the next.
    XiDefinirCle(h, IndexLignesEleves::Affichage, 3, &h->Eleve, 4, ComparerCardinaux);
    // Second way in, by student number: it lets PositionDeLEleve find a row without a walk through
    // the display order.
    XiDefinirIndex(h, IndexLignesEleves::Eleve, 1, true);
    XiDefinirCle(h, IndexLignesEleves::Eleve, 1, &h->Eleve, 4, ComparerCardinaux);
    GContenu.Table = h;
    // The generic list code sees a row as void*, and these two functions cast it back. FixerCle
    // changes only the row it is given; storing that row is left to its caller.
    GContenu.Eleve = [](void* ligne) { return static_cast<TLigneEleve*>(ligne)->Eleve; };
    GContenu.FixerCle = [](void* ligne, const std::string& cle, bool primaire) {
        auto* l = static_cast<TLigneEleve*>(ligne);
        EcrireCleEl(primaire ? l->Cle1 : l->Cle2, cle);
    };
    ContenuListeEleves = &GContenu;
}

// Letters of Windows-1252 in capitals or small letters (the French letters of the page).
unsigned char Majuscule1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    // In this range a small letter stands 32 above its capital: é 0xE9 gives É 0xC9. 0xF7 is the
    // division sign and has no capital, so it is left out.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 32);
    // ÿ and œ have their capitals outside the regular block, so the distance of 32 doesn't hold
    // for them and each needs its own line.
    if (c == 0xFF)
        return 0x9F;
    if (c == 0x9C)
        return 0x8C;
    return c;
}
unsigned char Minuscule1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    // Mirror of the range in Majuscule1252; here the sign to leave alone is 0xD7, the
    // multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    if (c == 0x9F)
        return 0xFF;
    if (c == 0x8C)
        return 0x9C;
    return c;
}

// The first name as the lists show it: a capital first and after "-" (and after a blank when `complet`),
// the other letters small; without `complet` the copy stops at a blank from the fourth character.
std::string FormerPrenom(const std::string& utf8, bool complet)
{
    // The work is done on Windows-1252 bytes, so that one index is one letter and the two case
    // functions can treat accents.
    const std::string brut = Utf8VersWindows1252(utf8);
    std::string sortie;
    bool debut = true;
    for (size_t i = 0; i < brut.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(brut[i]);
        // Without `complet`, "JEAN PAUL" stops at the blank of index 4 and gives "Jean", while "LI
        // AN" has its blank at index 2, goes on and gives "Li an". With `complet` they give "Jean
        // Paul" and "Li An".
        if (c == ' ' && !complet && i >= 3)
            break;
        sortie.push_back(static_cast<char>(debut ? Majuscule1252(c) : Minuscule1252(c)));
        // Decides the case of the next letter: "JEAN-PAUL" gives "Jean-Paul" in both modes.
        debut = c == '-' || (complet && c == ' ');
    }
    while (!sortie.empty() && sortie.back() == ' ')
        sortie.pop_back();
    return Windows1252VersUtf8(sortie);
}

std::string NomEnCapitales()
{
    return MajusculesLocales(NomEleveCourant());
}

// The blank is added only with a first name, so a student without one gets no trailing blank.
std::string AvecPrenom(std::string nom, const std::string& prenom)
{
    if (!prenom.empty())
        nom += " " + prenom;
    return nom;
}

bool ConsultationEl() { return cadre::ModeConsultation(); }

// Does nothing while no window has registered its hook. The callers here pass true after a student
// was created or deleted, false when the existing rows only need to be shown again.
void ActualiserEl(bool reconstruire)
{
    if (const auto& a = CrochetsDeLaListeEleves().ActualiserListe)
        a(reconstruire);
}

// The student of a row made current; for the creation row (0) nothing.
bool SurEleveDeLaLigne(uint32_t eleve)
{
    return eleve != 0 && EleveUI() != nullptr && XiLireArticle(EleveUI(), eleve);
}

// Without the hook nobody counts as a delegate, so the questions about delegates are not asked.
bool DelegueEl(uint32_t eleve)
{
    const auto& d = CrochetsDeLaListeEleves().EstDelegue;
    return d && d(eleve);
}

// Takes the name from the current student: that student must be current, with the new name already
// in place, when this is called.
void RenommerDelegueEl(uint32_t eleve)
{
    const auto& r = CrochetsDeLaListeEleves().RenommerDelegue;
    if (!r || !DelegueEl(eleve))
        return;
    // The limit of 30 is applied to Windows-1252 bytes, thus to letters; a cut in the UTF-8 text
    // could fall in the middle of an accented letter.
    std::string nom = Utf8VersWindows1252(NomEleveCourant() + " " + PrenomEleveCourant());
    if (nom.size() > 30)
        nom.resize(30);
    r(eleve, Windows1252VersUtf8(nom));
}

bool ConfirmerEl(const std::string& texte)
{
    // With confirmations turned off in the preferences the answer counts as yes, without a window.
    // DemanderToujoursEl ignores that preference and is used for the removals and deletions.
    if (!PreferencesUtilisateur().AfficherConfirmations)
        return true;
    return AfficherMessage(true, texte, "", false, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) == ResultatMessage::Oui;
}
bool DemanderToujoursEl(const std::string& texte)
{
    return AfficherMessage(true, texte, "", false, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) == ResultatMessage::Oui;
}

// Extraction of every student by a test on the current student; the base marked modified when one changed.
void ExtraireSelonEl(const std::function<bool()>& garder)
{
    TEleve* e = EleveUI();
    if (e == nullptr)
        return;
    // `garder` works on the current student and the loop reads them one after the other; the guard
    // gives the caller its own student back at the end.
    XiPositionGuard garde(e);
    bool change = false;
    // The loop goes by student numbers instead of moving a cursor, because EstExtrait is part of
    // index 3 and the records change during the loop.
    for (uint32_t n : cadre::NumerosDansIndex(e, 0)) {
        if (!XiLireArticle(e, n))
            continue;
        const uint8_t voulu = garder() ? 1 : 0;
        // `garder` may have moved the student table while it looked up classes or groups. The
        // record is read again so that the comparison and the write below concern student `n`.
        XiLireArticle(e, n);
        // Only a mark that differs is written, so a filter that gives the same result leaves the
        // base unmodified.
        if (e->EstExtrait != voulu) {
            e->EstExtrait = voulu;
            XiModifier(e);
            change = true;
        }
    }
    if (change)
        MarquerBaseModifiee();
}

// A student without a class has either 0 or the placeholder class; both are ruled out before the
// level is read.
bool EleveDeNiveauEl(uint32_t eleve, uint32_t niveau)
{
    const uint32_t classe = ClasseDeEleve(eleve);
    return classe != 0 && classe != ClasseSansNom() && NiveauClasse(classe) == niveau;
}

bool AUnGroupeEl(uint32_t eleve)
{
    TListeCardinaux groupes;
    InitialiserListeCardinaux(groupes);
    ListerGroupesDeEleve(eleve, groupes);
    // The count is taken before the list is reset, since the reset comes before the return.
    const bool avec = groupes.Nombre > 0;
    ReinitialiserListeCardinaux(groupes);
    return avec;
}

bool AUneClasseEl(uint32_t eleve)
{
    const uint32_t c = ClasseDeEleve(eleve);
    return c != 0 && c != ClasseSansNom();
}

bool ANiveauEl(uint32_t eleve)
{
    const uint32_t c = ClasseDeEleve(eleve);
    // The class is checked first, so ClasseAvecNiveau is not asked about 0 or the placeholder.
    return AUneClasseEl(eleve) && ClasseAvecNiveau(c);
}

} // namespace aff_eleves

using namespace aff_eleves;

// ---- Rows --------------------------------------------------------------------------------------------

namespace aff_eleves {
// The rows of the students given (each once), keys computed once per student, sorted once at the end.
void ChargerLignesEleves(const std::vector<uint32_t>& eleves, uint8_t primaire, uint8_t secondaire,
                         const std::vector<uint32_t>& rouges = {})
{
    // Done before the test on the student table, so without students the list gets an empty table
    // of rows. `h` is taken afterwards because this call replaces the table.
    CreerLignesEleves();
    TEleve* e = EleveUI();
    TLigneEleve* h = LignesEleves;
    if (e == nullptr)
        return;
    XiPositionGuard garde(e);
    // The names of the two sort columns don't depend on the student, so they are looked up once,
    // outside the loop.
    const std::string_view nom1 = NomColonneDIndice(GenreListeColonnes::Eleves, primaire);
    const std::string_view nom2 = NomColonneDIndice(GenreListeColonnes::Eleves, secondaire);
    XiDebutChargement(h);
    for (uint32_t n : eleves) {
        if (!XiLireArticle(e, n))
            continue;
        // Both keys are computed from the current student, hence after the read above. They are
        // texts made by CleDeTriEleve, which need not be the texts shown in the cells.
        const std::string cle1 = CleDeTriEleve(nom1);
        const std::string cle2 = CleDeTriEleve(nom2);
        // The buffer still holds the previous row. Clearing it removes the end of a longer key,
        // which EcrireCleEl would leave behind the new one.
        std::memset(h, 0, sizeof *h);
        EcrireCleEl(h->Cle1, cle1);
        EcrireCleEl(h->Cle2, cle2);
        h->Eleve = n;
        // The search is binary, so `rouges` must be in ascending order: with {9, 4} student 4
        // could be missed.
        h->Rouge = std::binary_search(rouges.begin(), rouges.end(), n) ? 1 : 0;
        XiAjouter(h);
    }
    XiFinChargement(h);
}
} // namespace aff_eleves

// Shows the students marked EstExtrait, without the placeholder student. The numbers are collected
// first and the rows made afterwards, once the guard has put the student table back.
void RemplirContenuEleves(uint8_t primaire, uint8_t secondaire)
{
    std::vector<uint32_t> extraits;
    if (TEleve* e = EleveUI()) {
        XiPositionGuard garde(e);
        for (uint32_t n : cadre::NumerosDansIndex(e, 0))
            if (XiLireArticle(e, n) && e->EstExtrait != 0 && n != EleveSansNom())
                extraits.push_back(n);
    }
    ChargerLignesEleves(extraits, primaire, secondaire);
}

// Takes the students from the caller instead of the marks. `eleves` may come in any order, with
// zeros or repeats; `rouges` is passed on as it is and must already be sorted.
void RemplirContenuElevesDe(const std::vector<uint32_t>& eleves, uint8_t primaire, uint8_t secondaire,
                            const std::vector<uint32_t>& rouges)
{
    std::vector<uint32_t> uniques;
    uniques.reserve(eleves.size());
    for (uint32_t n : eleves)
        if (n != 0 && n != EleveSansNom())
            uniques.push_back(n);
    // std::unique removes only equal neighbours, so the sort must come first: {7, 3, 0, 7} has
    // lost its 0 above, becomes {3, 7, 7}, then {3, 7}. The order shown comes from the keys, not
    // from this sort.
    std::sort(uniques.begin(), uniques.end());
    uniques.erase(std::unique(uniques.begin(), uniques.end()), uniques.end());
    ChargerLignesEleves(uniques, primaire, secondaire, rouges);
}

void LibererContenuEleves()
{
    LibererLignes(LignesEleves);
    GContenu.Table = nullptr;
    // The published content is withdrawn only if it is still this one; another content set in the
    // meantime stays.
    if (ContenuListeEleves == &GContenu)
        ContenuListeEleves = nullptr;
}

using LignesEl = TTableLignesGenre<TLigneEleve, offsetof(TLigneEleve, Eleve), IndexLignesEleves::Eleve,
                                   IndexLignesEleves::Affichage>;

uint32_t NombreLignesEleves() { return LignesEl::Nombre(LignesEleves); }

// Positions start at 1, and 0 means no row. The guard leaves the row cursor where it was, unlike
// AccederLigneEleve, which is meant to move it.
uint32_t EleveALaPosition(uint32_t position)
{
    if (LignesEleves == nullptr || position == 0)
        return 0;
    XiPositionGuard garde(LignesEleves);
    return XiAllerALaPosition(LignesEleves, IndexLignesEleves::Affichage, position) ? LignesEleves->Eleve : 0;
}

uint32_t PositionDeLEleve(uint32_t eleve) { return LignesEl::PositionDuCode(LignesEleves, eleve); }

// On success both the row and its student are current, so that the functions on the current
// student can follow. On failure the row cursor may already have moved.
bool AccederLigneEleve(uint32_t position)
{
    TLigneEleve* h = LignesEleves;
    if (h == nullptr || position == 0 || !XiAllerALaPosition(h, IndexLignesEleves::Affichage, position))
        return false;
    return EleveUI() != nullptr && XiLireArticle(EleveUI(), h->Eleve);
}

std::vector<uint32_t> ElevesDesLignesParArticle() { return ElevesDesLignesDansIndex(0); }

// Position 0 keeps the current row and only brings the student table back to that row's student.
void LocaliserLigneEleve(uint32_t position)
{
    TLigneEleve* h = LignesEleves;
    if (h == nullptr)
        return;
    if (position != 0)
        XiAllerALaPosition(h, IndexLignesEleves::Affichage, position);
    // Without a current row, for instance in an empty table, the student table is left alone.
    if (EleveUI() != nullptr && XiNumeroCourant(h) != 0)
        XiLireArticle(EleveUI(), h->Eleve);
}

uint32_t NumeroEleveCourant() { return NumeroCourantDe(cadre::Handle(TableEleve)); }

bool RendreEleveCourant(uint32_t eleve) { return RendreCourantDe(cadre::Handle(TableEleve), eleve); }

void EmpilerPositionEleves() { EmpilerPositions({cadre::Handle(TableEleve)}); }

void DepilerPositionEleves() { DepilerPositions({cadre::Handle(TableEleve)}); }

// The order is that of the student index given. The placeholder student is not taken out here, as
// it is in RemplirContenuEleves.
std::vector<uint32_t> ElevesExtraitsDansIndex(int32_t index)
{
    std::vector<uint32_t> eleves;
    TEleve* e = EleveUI();
    if (e == nullptr)
        return eleves;
    XiPositionGuard garde(e);
    for (uint32_t n : cadre::NumerosDansIndex(e, index))
        if (XiLireArticle(e, n) && e->EstExtrait != 0)
            eleves.push_back(n);
    return eleves;
}

std::vector<uint32_t> PartiesDeEleve(uint32_t eleve)
{
    std::vector<uint32_t> parties;
    // The callback returns false to let the walk go on to the next part.
    ParcourirPartiesDeEleve(eleve, [&parties] {
        parties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
        return false;
    });
    return parties;
}

bool AutreEleveDeNumeroNational(uint32_t eleve, const std::string& numero)
{
    TEleve* e = EleveUI();
    if (e == nullptr)
        return false;
    XiPositionGuard garde(e);
    // The student asked about is skipped, so keeping one's own number is no duplicate. The number
    // is a short string: the size read is its length byte plus one, 12 for a number of 11
    // characters.
    for (uint32_t n : cadre::NumerosDansIndex(TableEleve, 0))
        if (n != eleve && XiLireArticle(e, n) &&
            cadre::LireTexte(e->NumeroNational, 0, uint16_t(e->NumeroNational[0] + 1)) == numero)
            return true;
    return false;
}

std::vector<uint32_t> ElevesDesLignes() { return ElevesDesLignesDansIndex(IndexLignesEleves::Affichage); }

std::vector<uint32_t> ElevesDesLignesDansIndex(int32_t index)
{
    std::vector<uint32_t> eleves;
    TLigneEleve* h = LignesEleves;
    if (h == nullptr)
        return eleves;
    // The walk moves the row cursor; the guard keeps the selected row of the list out of it.
    XiPositionGuard garde(h);
    for (bool encore = XiPremier(h, index); encore; encore = XiSuivant(h, index))
        eleves.push_back(uint32_t{h->Eleve});
    return eleves;
}

uint32_t ChercherEleveParNom(const std::string& texte)
{
    TEleve* e = EleveUI();
    if (e == nullptr)
        return 0;
    // Index 3 orders by (extracted, name, first name): the extracted students come last.
    InitialiserArticleEleve();
    // The record buffer serves as search key: the mark set to 1 and the typed text as name make
    // the search start among the extracted students.
    e->EstExtrait = 1;
    cadre::PoserTexte(e, offsetof(TEleve, Nom), sizeof e->Nom, texte);
    XiChercher(e, 3);
    // When the search ends without a student, or on one that is not extracted, the last of index 3
    // is taken: a text beyond the last name leads to the last row.
    if (XiResultat == 0 || XiNumeroCourant(e) == 0 || e->EstExtrait == 0)
        XiDernier(e, 3);
    // Turns the student into a row position. The student table stays on the student found, as no
    // guard is used here.
    return PositionDeLEleve(XiNumeroCourant(e));
}

void AjusterColonnesOptionsEleves(uint8_t genreCourant)
{
    // The single column of all options and the four separate ones replace each other: for genre 4
    // the single one is proposed and the four are neither proposed nor shown; for other genres it
    // is the reverse.
    const bool eleves = genreCourant == 4;
    const uint8_t sauve = ContexteForce;
    // ContexteForce is shared by the column functions. It is changed only for these calls, and the
    // saved value must be put back or later column changes would land in this context.
    ContexteForce = 3;
    for (uint8_t genre : {GenreListeColonnes::Eleves, static_cast<uint8_t>(GenreListeColonnes::Eleves + 1)}) {
        const std::string_view options = NomColonneDIndice(GenreListeColonnes::Eleves, ColonneEleve::Options);
        ModifierDrapeauColonne(genre, options, eleves, OptionsColonne::Proposee);
        for (uint8_t c : {ColonneEleve::Option1, ColonneEleve::Option2, ColonneEleve::Option3,
                          ColonneEleve::AutresOptions})
            ModifierDrapeauColonne(genre, NomColonneDIndice(GenreListeColonnes::Eleves, c), !eleves,
                                   OptionsColonne::Proposee | OptionsColonne::Affichee);
    }
    ContexteForce = sauve;
}

// ---- Texts -------------------------------------------------------------------------------------------

std::string NomAffichageEleveCourant()
{
    if (EleveCourantNum() == 0)
        return {};
    // Short form for narrow places: "JEAN PAUL" adds "Jean" after the name in capitals;
    // NomCompletListeEleveCourant adds "Jean Paul".
    return AvecPrenom(NomEnCapitales(), FormerPrenom(PrenomEleveCourant(), false));
}

std::string NomCompletListeEleveCourant()
{
    if (EleveCourantNum() == 0)
        return {};
    return AvecPrenom(NomEnCapitales(), FormerPrenom(PrenomEleveCourant(), true));
}

std::string NomClasseEleve(uint32_t eleve)
{
    const uint32_t classe = ClasseDeEleve(eleve);
    return classe != 0 && classe != ClasseSansNom() ? NomClasse(classe) : std::string();
}

std::string NomClasseEleveCourant() { return NomClasseEleve(EleveCourantNum()); }

std::string GroupesEleveCourant()
{
    const uint32_t eleve = EleveCourantNum();
    if (eleve == 0)
        return {};
    XiPositionGuard garde(EleveUI());
    // The memberships first, in their order: the walks below move the tables.
    std::vector<std::pair<uint8_t, uint32_t>> appartenances;
    // Returning false continues the walk, so all classes are collected, then all parts; the names
    // in the text follow that order.
    ParcourirClassesDeEleve(eleve, [&] {
        const auto* r = cadre::Article<TRelationRessourceEleve>(TableRelationRessourceEleve);
        appartenances.emplace_back(GClasseEleve, uint32_t{r->Ressource}); // a copy: the field is packed
        return false;
    });
    ParcourirPartiesDeEleve(eleve, [&] {
        const auto* r = cadre::Article<TRelationRessourceEleve>(TableRelationRessourceEleve);
        appartenances.emplace_back(GPartieEleve, uint32_t{r->Ressource});
        return false;
    });
    std::string texte;
    // The tables of relations are free to move now, since this loop reads only the copied pairs.
    for (const auto& [genre, ressource] : appartenances)
        ParcourirGroupesDeComposante(genre, ressource, [&] {
            texte += (texte.empty() ? "" : ", ") + groupes::NomGroupeCourant();
            return false;
        });
    return texte;
}

std::string MajoriteEleveCourant()
{
    const TEleve* e = EleveUI();
    // The test on the number comes first and protects the read of Date when there is no table. A
    // birth date of 0 means none was given and leaves the cell empty.
    if (EleveCourantNum() == 0 || !(e->Date > 0))
        return {};
    // Now() carries the time of day: for a birth on day 30000, noon of day 36575 gives 6575.5 and
    // the student counts as of age, while noon of the day before gives 6574.5.
    return Now() - e->Date > JoursMajorite ? TraduireCle("WinAffEleveMajeur") : std::string();
}

std::string FormationEleveCourant()
{
    const TEleve* e = EleveUI();
    const auto& libelle = CrochetsDeLaListeEleves().LibelleMEF;
    // The hook is tested with the other conditions, because calling an empty std::function would
    // throw.
    if (EleveCourantNum() == 0 || e->MEF == 0 || !libelle)
        return {};
    return libelle(e->MEF);
}

std::string DelegationEleveCourant()
{
    const uint32_t eleve = EleveCourantNum();
    return eleve != 0 && DelegueEl(eleve) ? TraduireCle("WinAffEleveDelegue") : std::string();
}

namespace aff_eleves {
// The subject of an option rank, 0 for none or the placeholder subject.
uint32_t MatiereOption(uint32_t eleve, uint32_t rang)
{
    const uint32_t m = MatiereDeEleveAuRang(eleve, rang);
    return m == MatiereSansNom() ? 0 : m;
}
} // namespace aff_eleves

std::string OptionsEleveCourant()
{
    const uint32_t eleve = EleveCourantNum();
    std::string texte;
    if (eleve == 0)
        return texte;
    XiPositionGuard garde(EleveUI());
    // Ranks without a subject leave no gap: with only ranks 1 and 3 filled the text has two labels
    // and one comma.
    for (uint32_t rang = 1; rang <= 12; ++rang)
        if (const uint32_t m = MatiereOption(eleve, rang))
            texte += (texte.empty() ? "" : ", ") + LibelleMatiere(m);
    return texte;
}

std::string OptionEleveCourant(uint32_t rang)
{
    const uint32_t eleve = EleveCourantNum();
    if (eleve == 0)
        return {};
    XiPositionGuard garde(EleveUI());
    const uint32_t m = MatiereOption(eleve, rang);
    return m != 0 ? LibelleMatiere(m) : std::string();
}

std::string MatieresEleveCourantHorsListe(const std::vector<uint32_t>& rangs)
{
    const uint32_t eleve = EleveCourantNum();
    std::string texte;
    if (eleve == 0)
        return texte;
    XiPositionGuard garde(EleveUI());
    for (uint32_t rang = 1; rang <= 12; ++rang) {
        // Leaves out the ranks that have a column of their own: with {1, 2, 3} the text covers
        // ranks 4 to 12. It joins the codes of the subjects, where OptionsEleveCourant joins their
        // labels.
        if (std::find(rangs.begin(), rangs.end(), rang) != rangs.end())
            continue;
        if (const uint32_t m = MatiereOption(eleve, rang))
            texte += (texte.empty() ? "" : ", ") + CodeMatiere(m);
    }
    return texte;
}

namespace aff_eleves {

// Filled at the first call of ColonnesEleves and kept afterwards, so the reference it returns
// stays good.
std::vector<TColonneEleve> GColonnes;

// Empty text when no unit has supplied the families.
std::string SousFamilleEl()
{
    const auto& f = CrochetsDeLaListeEleves().SousFamilleEleveCourant;
    return f ? f() : std::string();
}

// The rows of the student columns, in the order of their stored names. The data workgroup's list declares
// sixteen of them, the selection list ten; the option columns and the others serve the prints.
void ConstruireColonnesEleves()
{
    namespace F = FondColonneEleve;
    constexpr TLargeursColonne Nom = LargeursColonne(95, 105, 105, 115, 130, 140, 150, 108);
    constexpr TLargeursColonne Prenom = LargeursColonne(80, 90, 90, 100, 110, 120, 130, 90);
    constexpr TLargeursColonne Option = LargeursColonne(50, 46, 60, 150, 202, 304, 356, 60);
    constexpr TLargeursColonne Commune = LargeursColonneCommunes;
    using V = TVueColonneEleve;
    const auto colonne = [](TColonneListe base, std::string (*texte)(), bool conseilTexte, uint8_t fond, V donnees,
                            V selection) {
        TColonneEleve c;
        // Copies only the part shared with the other lists; the fields of the student column are
        // set one by one below.
        static_cast<TColonneListe&>(c) = base;
        c.LargeurDeclaree = 90;
        c.Texte = texte;
        c.ConseilTexte = conseilTexte;
        c.Fond = fond;
        // One place per view, the data list then the selection list, and {} leaves the column out
        // of a view. The numbers run without gaps in each view: the family is 5 in the data list
        // only, so the class is 6 there and 5 in the selection list.
        c.Vues = {donnees, selection};
        return c;
    };
#define Tige(t) VOK_TITRES_TIGE(t)
    // A null text function makes TexteColonneEleve return an empty text, as for the first and the
    // last entries. The order must stay in step with the column ranks, since a column is asked for
    // by its rank.
    GColonnes = {
        colonne({"ColEleveBidon", {}, LargeursColonneBidon}, nullptr, false, F::Ligne, {}, {}),
        colonne({"ColEleveNom", Tige("NomEleve"), Nom, 90, true}, NomEleveCourant, true, F::Ligne,
                {1, "FicListeEleveHintNomEleve"}, {1, "FicListeEleveHintNomEleve"}),
        colonne({"ColElevePrenom", Tige("Prenom"), Prenom, 90, true}, PrenomEleveCourant, true, F::Ligne,
                {2, "FicListeEleveHintPrenomEleve"}, {2, "FicListeEleveHintPrenomEleve"}),
        colonne({"ColEleveNaissance", Tige("Naissance"), Commune, 90, true},
                [] {
                    // No null test is needed: the text functions are reached through
                    // TexteColonneEleve, which has checked that a student is current.
                    const TEleve* e = EleveUI();
                    return e->Date > 0 ? DateToStr(e->Date) : std::string();
                },
                true, F::Ligne, {3, "FicListeEleveDateDeNaissance"}, {3, "FicListeEleveDateDeNaissance"}),
        colonne({"ColEleveSexe", Tige("Sexe"), Commune, 90, true}, SexeEleveCourant, true, F::Ligne,
                {4, "FicListeEleveSexeFM"}, {4, "FicListeEleveSexeFM"}),
        colonne({"ColEleveClasse", Tige("Classe"), Commune, 90, true}, NomClasseEleveCourant, true, F::Ligne,
                {6, "FicListeEleveClasse"}, {5, "FicListeEleveClasse"}),
        colonne({"ColEleveMajeur", Tige("Majeur"), Commune}, MajoriteEleveCourant, true, F::ListeHorsConsultation,
                {7, "FicListeEleveIndiqueMajeur"}, {6, "FicListeEleveIndiqueMajeur"}),
        colonne({"ColEleveNoNation", Tige("NoNation"), Commune}, NumeroNationalEleveCourant, true,
                F::ListeHorsConsultation, {8, "FicListeEleveHintNumNationalEleve"},
                {7, "FicListeEleveHintNumNationalEleve"}),
        colonne({"ColEleveFormation", Tige("Formation"), Commune}, FormationEleveCourant, true,
                F::ListeHorsConsultation, {9, "FicListeEleveFormation"}, {8, nullptr}),
        colonne({"ColEleveOptions", Tige("Options"), Commune}, OptionsEleveCourant, true, F::ListeHorsConsultation,
                {11, "FicListeEleveOption"}, {10, "FicListeEleveOption"}),
        colonne({"ColEleveOption1", Tige("Option1"), Option}, [] { return OptionEleveCourant(1); }, false, F::Ligne,
                {}, {}),
        colonne({"ColEleveOption2", Tige("Option2"), Option}, [] { return OptionEleveCourant(2); }, false, F::Ligne,
                {}, {}),
        colonne({"ColEleveOption3", Tige("Option3"), Option}, [] { return OptionEleveCourant(3); }, false, F::Ligne,
                {}, {}),
        colonne({"ColEleveAutresOptions", Tige("AutresOptions"), Option},
                [] { return MatieresEleveCourantHorsListe({1, 2, 3}); }, false, F::Ligne, {}, {}),
        colonne({"ColEleveGroupes", Tige("Groupes"), Commune}, GroupesEleveCourant, true, F::ListeHorsConsultation,
                {10, "FicListeEleveGroupe"}, {9, "FicListeEleveGroupe"}),
        colonne({"ColEleveFamille", Tige("Famille"), Commune, 90, true}, SousFamilleEl, true, F::Ligne,
                {5, "FicListeEleveFamille"}, {}),
        colonne({"ColEleveDelegue", Tige("Delegue"), Commune}, DelegationEleveCourant, true,
                F::ListeHorsConsultation, {12, "FicListeEleveDelegue"}, {}),
        colonne({"ColEleveRegime", Tige("Regime"), Commune, 90, true},
                [] {
                    const TEleve* e = EleveUI();
                    // The placeholder regime is shown as an empty cell instead of its own label;
                    // the exit regime below does the same.
                    return e->Regime == RegimeSansLibelle() ? std::string() : LibelleLongRegime(e->Regime);
                },
                true, F::Ligne, {13, "FicListeEleveRegime"}, {}),
        colonne({"ColEleveRegimeSortie", Tige("RegimeSortie"), Commune, 90, true},
                [] {
                    const TEleve* e = EleveUI();
                    return e->RegimeSortie == RegimeSortieSansCode() ? std::string()
                                                                     : LibelleRegimeSortie(e->RegimeSortie);
                },
                true, F::Ligne, {14, "FicListeEleveRegimeSortie"}, {}),
        colonne({"ColEleveDateSortieEtab", Tige("DateSortieEtablissement"), Commune},
                [] {
                    const TEleve* e = EleveUI();
                    return e->DateSortieEtablissement > 0 ? DateToStr(e->DateSortieEtablissement) : std::string();
                },
                true, F::Liste, {15, "FicListeEleveDateSortieEtablissement"}, {}),
        colonne({"ColElevePublicationImp", Tige("PublicationImp"), Commune}, nullptr, false, F::Liste,
                {16, "FicListeRessourceHintPublicationImp"}, {}),
    };
#undef Tige
}


// Runs `f` on the student made current, every cursor of the student table put back; `defaut` when the
// student cannot be read.
template <class R, class F>
R SurEleve(uint32_t eleve, R defaut, F f)
{
    return SurArticleLu(EleveUI(), eleve, defaut, f);
}

} // namespace aff_eleves

const std::vector<TColonneEleve>& ColonnesEleves()
{
    // Built at first use, so the table doesn't depend on the order in which units start.
    if (GColonnes.empty())
        ConstruireColonnesEleves();
    return GColonnes;
}

// Works on the current student. Use ModeleLignesEleves().Texte for a student known by number, as
// it reads the student and puts the position back.
std::string TexteColonneEleve(uint8_t colonne)
{
    const TColonneEleve* c = ModeleLignesEleves().Colonne(colonne);
    if (EleveCourantNum() == 0 || c == nullptr || c->Texte == nullptr)
        return {};
    return c->Texte();
}

std::string HintColonneEleve(uint8_t colonne)
{
    const TEleve* e = EleveUI();
    if (EleveCourantNum() == 0)
        return {};
    // On the name column a student who has left gets the date of leaving instead of the name. The
    // comparison is strict: a date of leaving equal to today still gives the name.
    if (colonne == ColonneEleve::Nom && e->DateSortieEtablissement > 0 && e->DateSortieEtablissement < Today())
        return TraduireCleFormat("WinAffEleveEleveSortieEtabDepuis_S", {DateToStr(e->DateSortieEtablissement)});
    const TColonneEleve* c = ModeleLignesEleves().Colonne(colonne);
    // Other hints repeat the text of the cell, which helps when the column is too narrow; columns
    // without ConseilTexte give none.
    return c != nullptr && c->ConseilTexte ? TexteColonneEleve(colonne) : std::string();
}

std::string TModeleLignesEleves::Texte(uint32_t eleve, uint8_t colonne) const
{
    return SurEleve(eleve, std::string(), [colonne] { return TexteColonneEleve(colonne); });
}

std::string TModeleLignesEleves::Conseil(uint32_t eleve, uint8_t colonne) const
{
    return SurEleve(eleve, std::string(), [colonne] { return HintColonneEleve(colonne); });
}

// Goes through CleDeTriEleve like ChargerLignesEleves, so a key asked for here agrees with the one
// stored in the row.
std::string TModeleLignesEleves::CleTri(uint32_t eleve, uint8_t colonne) const
{
    const std::string_view nom = NomColonneDIndice(GenreListeColonnes::Eleves, colonne);
    return SurEleve(eleve, std::string(), [nom] { return CleDeTriEleve(nom); });
}

// True for the list background, false for that of the row. Liste gives true in both modes,
// ListeHorsConsultation only outside consultation, and an unknown column gives false.
bool TModeleLignesEleves::FondListe(uint8_t colonne, bool consultation) const
{
    const TColonneEleve* c = Colonne(colonne);
    if (c == nullptr)
        return false;
    return c->Fond == FondColonneEleve::Liste || (c->Fond == FondColonneEleve::ListeHorsConsultation && !consultation);
}

const TModeleLignesEleves& ModeleLignesEleves() { return ModeleUniqueDuGenre<TModeleLignesEleves>(); }

// ---- Creation row and entries ------------------------------------------------------------------------

TEleve& EleveEnCreation()
{
    // The first access loads the defaults, so callers need no start-up call.
    if (!GEnCreationPret)
        ReinitialiserEleveEnCreation();
    return GEnCreation;
}

void ReinitialiserEleveEnCreation()
{
    // Set before the test on the table: without a table the empty record counts as ready as well.
    GEnCreationPret = true;
    TEleve* e = EleveUI();
    if (e == nullptr) {
        GEnCreation = TEleve{};
        return;
    }
    // The default record: every reference on its placeholder; the table's own position kept.
    const TEleve sauve = *e;
    // The defaults are written in the table's own buffer, the one the current student is read
    // from. That is why its content is saved above and put back below.
    InitialiserArticleEleve();
    GEnCreation = *e;
    *e = sauve;
}

void CopierEleveEnCreation(uint32_t eleve)
{
    TEleve* e = EleveUI();
    if (e == nullptr || eleve == 0)
        return;
    XiPositionGuard garde(e);
    // If the student can't be read, the creation row keeps the values it had.
    if (XiLireArticle(e, eleve)) {
        GEnCreation = *e;
        GEnCreationPret = true;
    }
}

uint32_t DernierEleveCree() { return GDernierCree; }

namespace aff_eleves {

// A name or first name typed in a row: kept in the creation row's student (row 0 stops there), else given to
// the row's student by `modifier` (refused: the name is taken) and the delegates' names follow.
ResultatSaisieEleve SaisirIdentiteEleve(uint32_t eleve, const std::string& texte, size_t decalage, size_t taille,
                                        bool (*modifier)(std::string_view))
{
    if (ConsultationEl())
        return ResultatSaisieEleve::Rien;
    // The creation record takes the text for an existing row too, before the student is read, so
    // the next creation starts from the last name typed.
    cadre::PoserTexte(&EleveEnCreation(), decalage, taille, texte);
    if (eleve == 0)
        return ResultatSaisieEleve::Fait;
    if (!SurEleveDeLaLigne(eleve))
        return ResultatSaisieEleve::Rien;
    // `modifier` acts on the student made current just above; a refusal leaves the delegate's name
    // and the display as they were.
    if (!modifier(texte))
        return ResultatSaisieEleve::Doublon;
    RenommerDelegueEl(eleve);
    ActualiserEl(false);
    return ResultatSaisieEleve::Fait;
}

} // namespace aff_eleves

ResultatSaisieEleve SaisirNomEleve(uint32_t eleve, const std::string& nom)
{
    // An empty name is ignored, while SaisirPrenomEleve accepts an empty first name.
    if (nom.empty())
        return ResultatSaisieEleve::Rien;
    return SaisirIdentiteEleve(eleve, nom, offsetof(TEleve, Nom), sizeof(TEleve::Nom), ModifierNomEleveCourant);
}

ResultatSaisieEleve SaisirPrenomEleve(uint32_t eleve, const std::string& prenom)
{
    return SaisirIdentiteEleve(eleve, prenom, offsetof(TEleve, Prenom), sizeof(TEleve::Prenom),
                               ModifierPrenomEleveCourant);
}

ResultatSaisieEleve SaisirDateEleve(uint32_t eleve, double date)
{
    if (ConsultationEl())
        return ResultatSaisieEleve::Rien;
    const double jour = DateOf(date);
    // Written as a negation so that a date which is not a number is refused too. A day after today
    // is refused; the time of day was dropped first, so a later hour of today passes.
    if (!(date > -1) || jour > Today())
        return ResultatSaisieEleve::DateInvalide;
    // Today stands for no date and is stored as 0. With today at 45000, 45000.6 gives 0, 40000.3
    // gives 40000 and 45001 was refused above.
    const double valeur = jour == Today() ? 0 : jour;
    TEleve& buffer = EleveEnCreation();
    if (eleve == 0) {
        buffer.Date = valeur;
        return ResultatSaisieEleve::Fait;
    }
    // An unchanged date ends here, without a write or a refresh.
    if (!SurEleveDeLaLigne(eleve) || EleveUI()->Date == valeur)
        return ResultatSaisieEleve::Rien;
    buffer.Date = valeur;
    if (!ModifierDateEleveCourant(valeur))
        return ResultatSaisieEleve::Doublon;
    ActualiserEl(false);
    return ResultatSaisieEleve::Fait;
}

ResultatSaisieEleve SaisirSexeEleve(uint32_t eleve, const std::string& texte)
{
    if (ConsultationEl())
        return ResultatSaisieEleve::Rien;
    TEleve& buffer = EleveEnCreation();
    if (eleve != 0) {
        if (!SurEleveDeLaLigne(eleve))
            return ResultatSaisieEleve::Rien;
        // On an existing row the typed text is not read: each entry switches the sex, 0 to 1 and
        // anything else to 0.
        buffer.Sexe = EleveUI()->Sexe != 0 ? 0 : 1;
        if (!ModifierSexeEleveCourant(buffer.Sexe))
            return ResultatSaisieEleve::Rien;
        ActualiserEl(false);
        return ResultatSaisieEleve::Fait;
    }
    // For the creation row this entry completes the student: the name must be there already, and
    // the record is added to the table below.
    std::string propre = texte;
    // Text of blanks only is handled: find_first_not_of returns npos and the erase empties the
    // text, then npos + 1 gives 0 and the second erase has nothing to do. " f " becomes "F".
    propre.erase(0, propre.find_first_not_of(' '));
    propre.erase(propre.find_last_not_of(' ') + 1);
    propre = MajusculesLocales(propre);
    if (propre != "M" && propre != "F")
        return ResultatSaisieEleve::SexeInvalide;
    // A student needs a name: the creation row never makes a nameless one.
    if (cadre::LireTexte(&buffer, offsetof(TEleve, Nom), sizeof buffer.Nom).empty())
        return ResultatSaisieEleve::Rien;
    buffer.Sexe = propre == "F" ? 1 : 0;
    TEleve* e = EleveUI();
    if (e == nullptr)
        return ResultatSaisieEleve::Rien;
    // The addition works from the table's buffer, so its content is kept to be put back if the
    // addition is refused; the creation row then still holds what was typed.
    const TEleve sauve = *e;
    *e = buffer;
    // Marked as extracted, otherwise the new student would be missing from the rows filled from
    // the marks.
    e->EstExtrait = 1;
    if (!AjouterEleveCourant()) {
        *e = sauve;
        return ResultatSaisieEleve::Doublon;
    }
    // Read straight after the addition, before the calls below can move the student table.
    GDernierCree = XiNumeroCourant(e);
    ReinitialiserFiltreEleves(1);
    MarquerBaseModifiee();
    // Only now may the creation row be emptied: its record was the source of the addition.
    ReinitialiserEleveEnCreation();
    // Makes the new student current again before the list is rebuilt, whatever the steps above did
    // to the position.
    XiLireArticle(e, GDernierCree);
    ActualiserEl(true);
    return ResultatSaisieEleve::Fait;
}

// ---- Class, regimes, memberships ---------------------------------------------------------------------

std::vector<uint32_t> ClassesDuChoix()
{
    // The placeholder, shown as "none", comes first; the loop skips it so that it isn't listed
    // twice. The other classes follow in the order of index 1.
    std::vector<uint32_t> classes{ClasseSansNom()};
    for (uint32_t c : cadre::NumerosDansIndex(TableClasse, 1))
        if (c != ClasseSansNom())
            classes.push_back(c);
    return classes;
}

std::string TexteClasseDuChoix(uint32_t classe)
{
    if (classe == ClasseSansNom())
        return TraduireCle("WinAffEleveAucune");
    std::string nom = Utf8VersWindows1252(NomClasse(classe));
    // Cut to 16 letters in Windows-1252, where a letter is one byte.
    if (nom.size() > 16)
        nom.resize(16);
    return Windows1252VersUtf8(nom);
}

bool AppliquerClasseEleve(uint32_t eleve, uint32_t classe, bool fenetre)
{
    if (ConsultationEl() || !SurEleveDeLaLigne(eleve))
        return false;
    XiPositionGuard garde(EleveUI());
    const uint32_t actuelle = ClasseDeEleve(eleve);
    const bool avecClasse = actuelle != 0 && actuelle != ClasseSansNom();
    // The question is asked only for a delegate whose class would change, and a no leaves
    // everything as it was.
    if (classe != actuelle && DelegueEl(eleve) && !ConfirmerEl(TraduireCle("FicAffElevesSupprimerDelegues")))
        return false;
    if (classe != ClasseSansNom()) {
        if (classe == actuelle)
            return false;
        ReinitialiserFiltreEleves(2);
        // Dropping the filter may refresh the list and move the student table, while
        // ChangerClasseEleveCourant acts on the current student: hence the second read.
        XiLireArticle(EleveUI(), eleve);
        return ChangerClasseEleveCourant(classe, fenetre);
    }
    // Taking out of the class a student who has none changes nothing, so the base is not marked.
    if (!avecClasse)
        return false;
    RetirerEleveDeSaClasse(eleve, GestionElevesActive());
    ReinitialiserFiltreEleves(2);
    MarquerBaseModifiee();
    return true;
}

bool AppliquerClasseEleves(const TListeCardinaux& eleves, uint32_t classe)
{
    if (ConsultationEl() || EleveUI() == nullptr)
        return false;
    XiPositionGuard garde(EleveUI());
    bool change = false;
    for (uint32_t i = 0; i < eleves.Nombre; ++i) {
        const uint32_t eleve = eleves.Elements[i];
        // A number that can't be read is skipped, and the rest of the selection still goes
        // through.
        if (!XiLireArticle(EleveUI(), eleve))
            continue;
        const uint32_t actuelle = ClasseDeEleve(eleve);
        if (classe == ClasseSansNom()) {
            if (actuelle != 0 && actuelle != ClasseSansNom()) {
                RetirerEleveDeSaClasse(eleve, GestionElevesActive());
                MarquerBaseModifiee();
                change = true;
            }
            continue;
        }
        change = change || actuelle != classe;
        // ClasseDeEleve may have moved the student table, so the student is read again before the
        // change.
        XiLireArticle(EleveUI(), eleve);
        // The last argument is true only for a single student, the same argument that
        // AppliquerClasseEleve fills from `fenetre`.
        ChangerClasseEleveCourant(classe, eleves.Nombre == 1);
    }
    // Done once after the loop, so a long selection causes one reset of the filter instead of one
    // per student.
    if (change)
        ReinitialiserFiltreEleves(2);
    return change;
}

namespace aff_eleves {
bool AppliquerReference(const TListeCardinaux& eleves, uint32_t valeur, bool (*existe)(uint32_t),
                        bool (*modifier)(uint32_t, uint32_t))
{
    // The value is the same for the whole selection, so its existence is checked once, before any
    // student is touched.
    if (ConsultationEl() || EleveUI() == nullptr || !existe(valeur))
        return false;
    XiPositionGuard garde(EleveUI());
    // In the loop below the call to `modifier` stands before `|| fait`. The other way round, the
    // first success would stop the calls for the students that follow.
    bool fait = false;
    for (uint32_t i = 0; i < eleves.Nombre; ++i)
        fait = modifier(eleves.Elements[i], valeur) || fait;
    if (fait)
        MarquerBaseModifiee();
    return fait;
}
} // namespace aff_eleves

bool AppliquerRegimeEleves(const TListeCardinaux& eleves, uint32_t regime)
{
    return AppliquerReference(eleves, regime, RegimeExiste, ModifierRegimeEleve);
}

bool AppliquerRegimeSortieEleves(const TListeCardinaux& eleves, uint32_t regime)
{
    return AppliquerReference(eleves, regime, RegimeSortieExiste, ModifierRegimeSortieEleve);
}

bool SupprimerEleveDeSaClasse(uint32_t eleve)
{
    if (ConsultationEl() || !AUneClasseEl(eleve))
        return false;
    std::string question = TraduireCle("WinEleveSupprimerEleveDeSaClasse");
    // For a delegate the warning about the delegation is put in front of the question, so one
    // answer covers both.
    if (DelegueEl(eleve))
        question = TraduireCle("WinEleveSupprimerDelegues") + " " + question;
    if (!DemanderToujoursEl(question))
        return false;
    RetirerEleveDeSaClasse(eleve, GestionElevesActive());
    ReinitialiserFiltreEleves(2);
    MarquerBaseModifiee();
    return true;
}

bool SupprimerEleveDeLaPartie(uint32_t eleve, uint32_t partie)
{
    // The membership is checked before the question, so nobody is asked about a link that doesn't
    // exist.
    if (ConsultationEl() || !ChercherRelationRessourceEleve(GPartieEleve, partie, eleve))
        return false;
    if (!DemanderToujoursEl(TraduireCle("WinEleveSupprimerEleveDeLaPartie")))
        return false;
    const bool fait = SupprimerRelationRessourceEleve(GPartieEleve, partie, eleve, GestionElevesActive());
    if (fait)
        MarquerBaseModifiee();
    return fait;
}

bool AjouterEleveALaPartie(uint32_t eleve, uint32_t partie)
{
    if (ConsultationEl())
        return false;
    // The part is named with its class in brackets, as parts of different classes may share a
    // name.
    const std::string nom = NomPartie(partie, 0) + " (" + NomClasseDePartie(partie) + ")";
    if (ChercherRelationRessourceEleve(GPartieEleve, partie, eleve)) {
        AfficherMessage(true, TraduireCleFormat("WinAffEleveAjouterEleveAppartientALaPartie_S", {nom}),
                        TraduireCle("WinAffEleveAjoutImpossible"), 3, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
        return false;
    }
    // This question obeys the preference on confirmations, unlike the two removals above.
    if (!ConfirmerEl(TraduireCleFormat("WinAffEleveAjouterEleveALaPartie_S", {nom})))
        return false;
    return AffecterEleveARessource(partie, eleve, GPartieEleve, true);
}

bool SupprimerElevesSelectionnes(const TListeCardinaux& eleves)
{
    if (ConsultationEl() || eleves.Nombre == 0)
        return false;
    if (!DemanderToujoursEl(TraduireCle("WinEleveVoulezVousSupprimerSelec")))
        return false;
    // The numbers are copied, so that a change in the caller's list during the deletions can't
    // disturb the loop.
    const std::vector<uint32_t> liste(eleves.Elements, eleves.Elements + eleves.Nombre);
    for (uint32_t eleve : liste)
        SupprimerEleve(eleve, GestionElevesActive());
    MarquerBaseModifiee();
    ActualiserEl(true);
    return true;
}

// Returns the translation key of the reason for refusal, or an empty text when the addition can go
// ahead. The tests go from general to particular, so the first obstacle met is the one reported.
std::string RefusAjoutElevesViaParties(const TContexteAjoutViaParties& c)
{
    if (NombreEleves() <= 1)
        return "WinAffElevePasEleve";
    // Allowed at once outside the groups, or when a part is displayed and no more than one group
    // is selected.
    if (!c.GenreGroupes || (c.PartieAffichee && c.GroupesSelectionnes <= 1))
        return {};
    if (c.GroupesSelectionnes > 1)
        return "WinAffEleveSelectionnerUneSeulePartieDUnGroupe";
    // From here one group at most is selected and no part is displayed. The answer depends on the
    // group: no component at all, components but no part among them, or parts of which one must be
    // chosen.
    if (NombreComposantesDuGroupe(c.Groupe) == 0)
        return "WinAffEleveAffecterCommeComposanteDuGroupeDesParties";
    if (NombreComposantesDeGenreDuGroupe(GPartieEleve, c.Groupe) == 0)
        return "WinAffEleveAffectationDElevesAuxClassesComposantLeGroupe";
    return "WinAffEleveSelectionnezUnePartieComposantLeGroupe";
}

void AjouterElevesARessource(const std::vector<uint32_t>& eleves, uint32_t ressource, uint8_t genre)
{
    if (ConsultationEl() || EleveUI() == nullptr)
        return;
    XiPositionGuard garde(EleveUI());
    for (uint32_t eleve : eleves) {
        // The class change acts on the current student, so each student is read first; one that
        // can't be read is skipped. A genre other than class or part does nothing.
        if (!XiLireArticle(EleveUI(), eleve))
            continue;
        if (genre == GClasseEleve)
            ChangerClasseEleveCourant(ressource, eleves.size() == 1);
        else if (genre == GPartieEleve)
            AffecterEleveARessource(ressource, eleve, GPartieEleve, true);
    }
}

// ---- Extraction and filter ---------------------------------------------------------------------------

void ModifierExtractionEleve(uint32_t eleve, bool extrait)
{
    TEleve* e = EleveUI();
    if (e == nullptr)
        return;
    XiPositionGuard garde(e);
    // Writes only when the mark differs. It doesn't mark the base modified, where ExtraireSelonEl
    // does.
    if (XiLireArticle(e, eleve) && e->EstExtrait != (extrait ? 1 : 0)) {
        e->EstExtrait = extrait ? 1 : 0;
        XiModifier(e);
    }
}

void ModifierExtractionTousLesEleves(bool extrait)
{
    ExtraireSelonEl([extrait] { return extrait; });
}

void ExtraireEleves(uint8_t sorte, const TListeCardinaux& selection)
{
    TEleve* e = EleveUI();
    if (e == nullptr)
        return;
    // The number is kept because the refresh at the end may move the student table; XiRevenir
    // brings back the student the user was on.
    const uint32_t courant = XiNumeroCourant(e);
    if (sorte == 0) {
        ModifierExtractionTousLesEleves(true);
        FixerRessourceFiltreEleves(0);
    } else {
        // `selection` must be sorted, as ChercherDansListeTriee requires. With 4, 7 and 9
        // extracted and 7 selected, sort 1 leaves only 7, and the other sorts leave 4 and 9. The
        // old mark can be read here because ExtraireSelonEl writes the new one after this test.
        ExtraireSelonEl([&] {
            uint32_t position = 0;
            const bool choisi = ChercherDansListeTriee(XiNumeroCourant(e), selection, position);
            return sorte == 1 ? choisi : e->EstExtrait != 0 && !choisi;
        });
        // Reason 3 drops the filter in every case, since a choice made by hand matches none of its
        // lines.
        ReinitialiserFiltreEleves(3);
    }
    ActualiserAffichagesListes(0x7);
    XiRevenir(e, courant);
}

std::vector<std::string> GenresFiltreEleves()
{
    // The order is a contract: the first label is genre 1 in LignesRessourcesFiltreEleves, the
    // second genre 2, the third genre 3.
    return {TraduireCle("WinAffEleveClasses"), TraduireCle("WinConstGroupes"), TraduireCle("WinAffEleveNiveaux")};
}

TLignesFiltreEleves LignesRessourcesFiltreEleves()
{
    // Textes starts with three fixed lines that have no entry in Ressources, so text 3 + i goes
    // with Ressources[i]. AppliquerFiltreEleves counts on that shift of 3; change both together.
    // Genre 0 gives two empty lists.
    TLignesFiltreEleves l;
    // Adds to both lists at once, which keeps them in step.
    const auto ligne = [&](uint32_t ressource, const std::string& nom) {
        l.Textes.push_back(TraduireCle("WinAffEleveElevesDe") + " " + nom);
        l.Ressources.push_back(ressource);
    };
    switch (GenreFiltreEleves()) {
    case 1:
        l.Textes = {TraduireCle("WinAffEleveTousLesEleves"), TraduireCle("WinAffEleveToutesLesClasses"),
                    TraduireCle("WinAffEleveLesElevesSansClasses")};
        for (uint32_t c : cadre::NumerosDansIndex(TableClasse, 1))
            if (c != ClasseSansNom())
                ligne(c, NomClasse(c));
        break;
    case 2:
        l.Textes = {TraduireCle("WinAffEleveTousLesEleves"), TraduireCle("WinAffEleveTousLesGroupes"),
                    TraduireCle("WinAffEleveLesElevesSansGroupes")};
        for (uint32_t g : cadre::NumerosDansIndex(groupes::TableGroupe, 1))
            if (g != groupes::GroupeSansNom())
                ligne(g, groupes::NomGroupe(g));
        break;
    case 3:
        l.Textes = {TraduireCle("WinAffEleveTousLesEleves"), TraduireCle("WinAffEleveTousLesNiveaux"),
                    TraduireCle("WinAffEleveLesElevesSansNiveaux")};
        for (uint32_t n : cadre::NumerosDansIndex(TableNiveau, 0))
            ligne(n, LibelleNiveau(n));
        break;
    default: break;
    }
    return l;
}

void AppliquerFiltreEleves()
{
    TEleve* e = EleveUI();
    const int32_t ressource = RessourceFiltreEleves();
    // A negative value means that no filter is set; the marks then stay as the user left them.
    if (e == nullptr || ressource < 0)
        return;
    XiPositionGuard garde(e);
    const uint8_t genre = GenreFiltreEleves();
    if (ressource == 0) {
        ModifierExtractionTousLesEleves(true);
        return;
    }
    const auto avec = [genre](uint32_t eleve) {
        switch (genre) {
        case 1: return AUneClasseEl(eleve);
        case 2: return AUnGroupeEl(eleve);
        case 3: return ANiveauEl(eleve);
        default: return true;
        }
    };
    if (ressource <= 2) {
        const bool voulu = ressource == 1;
        ExtraireSelonEl([&] { return avec(XiNumeroCourant(e)) == voulu; });
        return;
    }
    // The lines are built again from the present tables, so the rank is read in the same order as
    // the list offered to the user.
    const TLignesFiltreEleves lignes = LignesRessourcesFiltreEleves();
    const size_t rang = static_cast<size_t>(ressource - 3);
    // Value 5 gives rank 2, the third resource. A rank beyond the list gives 0, and the test on
    // `r` below then extracts nobody.
    const uint32_t r = rang < lignes.Ressources.size() ? lignes.Ressources[rang] : 0;
    ExtraireSelonEl([&] {
        const uint32_t eleve = XiNumeroCourant(e);
        switch (genre) {
        case 1: return r != 0 && ChercherRelationRessourceEleve(GClasseEleve, r, eleve);
        case 2: return r != 0 && EleveDansGroupe(eleve, r);
        case 3: return r != 0 && EleveDeNiveauEl(eleve, r);
        default: return false;
        }
    });
}

bool ReinitialiserFiltreEleves(uint8_t raison)
{
    const int32_t r = RessourceFiltreEleves();
    bool garder = false;
    switch (raison) {
    case 1: garder = r == 0 || r == 2; break;
    case 2: garder = GenreFiltreEleves() == 1 && (r == 0 || r == 1); break;
    default: break;
    }
    if (garder)
        return false;
    // Genre 0 and resource -1 mean no filter. The marks on the students are not touched, so the
    // same students stay extracted.
    FixerGenreFiltreEleves(0);
    FixerRessourceFiltreEleves(-1);
    ActualiserEl(false);
    return true;
}

// ---- Start-up ------------------------------------------------------------------------------------------

void InscrireElevesListes()
{
    VOK_UNITE_INSCRITE();
    // Builds the columns now if nobody has asked for them yet.
    InscrireTableColonnesDuGenre(GenreListeColonnes::Eleves, ColonnesEleves());
    // The sort keys of the columns that read a text of the list (class, options, groups, family ...).
    CrochetsDuTriListes().TexteEleve = TexteColonneEleve;
    // After an opening: the student filter of an older or damaged base put back within its values, the
    // creation row emptied and the rows of the former base gone.
    CrochetsOuverture().AjusterGestionEleves = [] {
        // Only the lower limit of the resource is tested: a value too high is caught in
        // AppliquerFiltreEleves, where it finds no resource. Genre 4 with resource 7 becomes genre
        // 1 with resource 0, every student.
        if (GenreFiltreEleves() > 3 || RessourceFiltreEleves() < -1) {
            FixerGenreFiltreEleves(1);
            FixerRessourceFiltreEleves(0);
        }
        // The defaults hold references to placeholders of the base, so they must be loaded again
        // from the one just opened.
        ReinitialiserEleveEnCreation();
        LibererContenuEleves();
    };
}

// Stores a test instead of a value: GestionElevesActive is asked at each use, so a later change of
// mode is followed.
void InscrireElevesListesInterface(std::function<bool()>& liensFacultatifs)
{
    VOK_UNITE_INSCRITE();
    // While students are managed, their parts say which links are required: the others may go.
    liensFacultatifs = [] { return GestionElevesActive(); };
}
