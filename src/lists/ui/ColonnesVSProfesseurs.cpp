/*
 * Shows, edits and draws the headers of the service sheet columns of the teacher list. Each edit
 * takes the selected teachers, or the current one without a selection, checks that modification is
 * possible, asks for a value, has it confirmed where needed, writes it to the records and
 * refreshes the list on that column. Reference columns go through one shared routine and date
 * columns through another; the support and the echelon have their own. The echelon's date of entry
 * is the exception in storage: it is in the teacher record, the other values are in the
 * information record. In-place entry from the grid goes through the same routines, except the
 * echelon, which is typed in the cell for the current teacher alone.
 */
#include "lists/ui/ColonnesVSProfesseurs.h"

#include "controls/calendar/FicDateTimePicker.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesListe.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/SelectionRessourcesListes.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/Professeurs.h"
#include "model/records/TablesReference.h"
#include "model/records/WinAffRessource.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QString>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <vector>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace colonnes_vs_professeurs {

namespace C = ColonneVSProfesseur;
constexpr uint8_t GenreMessageConfirmation = 1, GenreMessageInformation = 3;
// Highest echelon accepted, by the entry over the selection and by the one typed in the cell; 0 is
// kept for "no echelon".
constexpr int32_t EchelonMax = 11;

// The last date confirmed, shared by the four date columns: in continuous edition a date entered
// for the grade is also proposed for the inspection. Zero until a first date is confirmed.
double DerniereDate = 0;

using Liste = TListeCardinauxTemporaire;

void* Profs() { return cadre::Handle(TableProfesseur); }
void* Infos() { return cadre::Handle(TableInfosProfesseur); }

// The selected teachers of the teacher list; the current teacher without a selection.
std::vector<uint32_t> Professeurs()
{
    // The selection is read again at each call, so a routine takes it once and works on that copy
    // until its end.
    return ProfesseursSelectionnesOuCourant(InfosGenre(GenreAffichage::Professeurs).Selection);
}

// The information records of the teachers, made when missing, in a sorted list.
void InfosDe(const std::vector<uint32_t>& professeurs, TListeCardinaux& liste)
{
    // Since this can create records, the edit routines call it only after the choice and the
    // confirmation: a cancelled dialog leaves the table as it was.
    InfosDesProfesseurs(professeurs, liste);
}

// A copy of a teacher's information (blank when he has none), nothing stored.
TInfosProfesseur InfosLues(uint32_t professeur)
{
    TInfosProfesseur copie{};
    void* i = Infos();
    if (i == nullptr)
        return copie;
    // Looking up the teacher moves the position in the table, and this function is called while
    // lists are drawn and edited; the guard is therefore set before the lookup and covers the copy
    // too.
    XiPositionGuard garde(i);
    if (LireInfosProfesseurPourLecture(professeur))
        copie = *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    return copie;
}

// Read from the teacher record, unlike the other dates. A teacher whose record is not read gives
// 0, which callers treat as "no date".
double DateEchelon(uint32_t professeur)
{
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    return SurArticleLu(p, professeur, 0.0, [p] { return p->DateEntreeEchelon; });
}

bool Oui(const std::string& texte, bool afficher)
{
    return AfficherMessage(afficher, texte, std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                           GenreMessageConfirmation) == ResultatMessage::Oui;
}

void Informer(const char* cle)
{
    AfficherMessage(true, TraduireCle(cle), std::string(), true, 0, BoutonsMessage::OK, GenreMessageInformation);
}

// One teacher that already has a value: its "Changer" key; several: the "ConfirmerModif" key by the setting.
bool Confirmer(size_t nombre, bool aUneValeur, const char* changer, const char* confirmer)
{
    // The number of teachers decides first: from two on, the existing value plays no part and a
    // null key means no question. With one teacher, the question is asked only if a value would be
    // replaced, and then whatever the confirmation setting.
    if (nombre >= 2)
        return confirmer == nullptr || Oui(TraduireCle(confirmer), PreferencesUtilisateur().AfficherConfirmations);
    if (aUneValeur && changer != nullptr)
        return Oui(TraduireCle(changer), true);
    return true;
}

// The column is passed so that the sort is redone only if the list is sorted on it, and before the
// display is refreshed, so that the rows appear in their new order. Without a registered
// selection, the general refresh is used instead.
void Rafraichir(uint8_t colonne)
{
    if (TSelectionRessources* s = CrochetsDeAffRessource().Selection) {
        s->TrierSiColonneTriee(GenreAffichage::Professeurs, colonne);
        s->Actualiser();
    } else {
        ActualiserAffichages(true, false, false, 0);
    }
}

// Both tables are required because the columns are split between the teacher and information
// records. Callers test this before opening a dialog.
bool PeutModifier() { return !::ModeConsultation() && Profs() != nullptr && Infos() != nullptr; }

// A reference table in label order, its placeholder (empty label) left out.
std::vector<uint32_t> ParLibelle(const cadre::Table& table, std::string (*libelle)(uint32_t))
{
    // Empty labels are removed before the sort, so positions in the result match the rows offered
    // to the user. The locale's comparison places accented letters as a reader expects, and the
    // stable sort keeps the order of index 0 between equal labels.
    std::vector<uint32_t> n = cadre::NumerosDansIndex(table, 0);
    n.erase(std::remove_if(n.begin(), n.end(), [&](uint32_t r) { return libelle(r).empty(); }), n.end());
    std::stable_sort(n.begin(), n.end(), [&](uint32_t a, uint32_t b) {
        return QString::localeAwareCompare(QString::fromStdString(libelle(a)), QString::fromStdString(libelle(b))) < 0;
    });
    return n;
}

// What distinguishes one reference column from another. Aucun is the text of the first row, which
// stores 0; Changer is the question for a single teacher and Confirmer the one for several;
// Colonne serves only for the refresh. The functions are plain pointers, so the lambdas given here
// cannot capture anything.
struct Choix {
    const cadre::Table* Table;
    std::string (*Libelle)(uint32_t);
    uint32_t (*Champ)(const TInfosProfesseur&); // a packed field, read by name
    bool (*Modifier)(TListeCardinaux&, uint32_t);
    const char *Titre, *Aucun, *Changer, *Confirmer;
    uint8_t Colonne;
};

bool ParChoix(const Choix& c)
{
    if (!PeutModifier())
        return false;
    const std::vector<uint32_t> profs = Professeurs();
    if (profs.empty())
        return false;
    const std::vector<uint32_t> numeros = ParLibelle(*c.Table, c.Libelle);
    // Row 0 is "none", so table entries are shifted by one. With three labels and the second one
    // current, the preselection is 2; choosing row 3 then stores numeros[2], and choosing row 0
    // stores 0.
    std::vector<std::string> lignes{TraduireCle(c.Aucun)};
    // With several teachers, the first one's value stands for all in the preselection. A value
    // that is not among the labels leaves row 0 preselected.
    const uint32_t actuelle = c.Champ(InfosLues(profs.front()));
    int32_t preselection = 0;
    for (size_t i = 0; i < numeros.size(); ++i) {
        lignes.push_back(c.Libelle(numeros[i]));
        if (numeros[i] == actuelle)
            preselection = int32_t(i + 1);
    }
    int32_t ligne = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle(c.Titre), TraduireCle("WinAffVSProfesseurAnnuler"), lignes, ligne,
                                    preselection) != 1 ||
        ligne < 0 || ligne > int32_t(numeros.size()))
        return false;
    if (!Confirmer(profs.size(), actuelle != 0, c.Changer, c.Confirmer))
        return false;
    Liste infos;
    InfosDe(profs, infos.L);
    const bool fait = c.Modifier(infos.L, ligne == 0 ? 0 : numeros[size_t(ligne - 1)]);
    Rafraichir(c.Colonne);
    return fait;
}

// DuProfesseur settles two things that must agree: where the proposed date is read, and whether
// Modifier receives teacher numbers or information record numbers. A wrong flag would make it
// write to unrelated records.
struct ParDate {
    const char *Titre, *Confirmer;
    bool (*Modifier)(TListeCardinaux&, double);
    uint8_t Colonne;
    bool DuProfesseur; // the date of entry in the echelon: the teacher record's
};

double DateStockee(const ParDate& d, uint32_t professeur)
{
    if (d.DuProfesseur)
        return DateEchelon(professeur);
    const TInfosProfesseur i = InfosLues(professeur);
    switch (d.Colonne) {
    case C::DateGrade: return i.DateGrade;
    case C::DateAffectation: return i.DateAffectation;
    // Inspection is the fallback, so a new date column needs its own case above or it would
    // propose the inspection date.
    default: return i.DateInspection;
    }
}

bool ParDateSaisie(const ParDate& d)
{
    if (!PeutModifier())
        return false;
    const std::vector<uint32_t> profs = Professeurs();
    if (profs.empty())
        return false;
    // Continuous edition proposes the last confirmed date rather than the stored one, provided
    // there is one. Otherwise the first teacher's date is proposed, and today when he has none.
    double date = EditionContinueVSProfesseurs() && DerniereDate > 0 ? DerniereDate : DateStockee(d, profs.front());
    if (date <= 0)
        date = Today();
    if (SaisirDateSurCalendrier(date, TraduireCle(d.Titre), 50) != 1)
        return false;
    // With false and a null key, a single teacher is never asked to confirm; only a change over
    // several is.
    if (!Confirmer(profs.size(), false, nullptr, d.Confirmer))
        return false;
    // Remembered only once confirmed, so a cancelled or refused entry does not become the next
    // proposal.
    DerniereDate = date;
    Liste liste;
    // The echelon date is written to the teacher records, so the teacher numbers themselves go in
    // the list; the other dates need the information records, created here if missing.
    if (d.DuProfesseur)
        for (uint32_t p : profs)
            AjouterDansListeTrieeSansDoublon(p, liste.L);
    else
        InfosDe(profs, liste.L);
    const bool fait = d.Modifier(liste.L, date);
    Rafraichir(d.Colonne);
    return fait;
}

// Gives the modification the exact signature that Choix::Modifier expects.
bool ModifierFonction(TListeCardinaux& l, uint32_t v) { return ModifierFonctionProfTableauInfosProfesseur(l, v); }

} // namespace colonnes_vs_professeurs

namespace cvs = colonnes_vs_professeurs;

std::string LibelleSupport(uint8_t support)
{
    return TraduireCle(support == 0   ? "WinAffVSProfesseurPrincipal"
                       : support == 1 ? "WinAffVSProfesseurSecondaire"
                                      : "WinAffVSProfesseurGele");
}

// Text of a cell; an unset value gives an empty text rather than a zero or a meaningless date. It
// only reads: a teacher without an information record does not get one by being displayed.
std::string TexteColonneVSProfesseur(uint8_t colonne, uint32_t professeur)
{
    namespace C = ColonneVSProfesseur;
    const TInfosProfesseur i = cvs::InfosLues(professeur);
    auto date = [](double d) { return d > 0 ? DateToStr(d) : std::string(); };
    // Zero means "no entry" in the reference fields, so the label is not looked up for it.
    auto libelle = [](uint32_t n, std::string (*f)(uint32_t)) { return n != 0 ? f(n) : std::string(); };
    switch (colonne) {
    case C::CodeGrade: return libelle(i.Grade, LibelleGrade);
    case C::DateGrade: return date(i.DateGrade);
    case C::EchelonGrade: return i.EchelonGrade > 0 ? std::to_string(i.EchelonGrade) : std::string();
    case C::DateEchelon: return date(cvs::DateEchelon(professeur));
    case C::ModaliteAffectation: return libelle(i.ModaliteAffectation, LibelleModaliteAffectation);
    case C::DateAffectation: return date(i.DateAffectation);
    case C::ModaliteService: return libelle(i.ModaliteService, LibelleModaliteService);
    case C::DateInspection: return date(i.DateInspection);
    case C::Fonction: return libelle(i.FonctionProf, LibelleFonctionProf);
    case C::NatureSupport: return libelle(i.NatureSupport, LibelleNatureSupport);
    case C::Support:
        // Fixed texts, as the ministry's sheet writes them.
        switch (i.Support) {
        case 0: return "Principal";
        case 1: return "Secondaire";
        case 2: return "Gelé";
        default: return "??";
        }
    default: return {};
    }
}

// Group whose title spans several columns: 37 gives 1 (grade), 38 gives 2 (assignment), 40 gives 0
// (no group). The bounds are literal column numbers and must follow any renumbering of the
// columns.
uint8_t GroupeColonneVSProfesseur(uint8_t colonne)
{
    if (colonne >= 34 && colonne <= 37)
        return 1;
    return colonne == 38 || colonne == 39 ? 2 : 0;
}

std::string TitreGroupeColonneVSProfesseur(uint8_t groupe)
{
    if (groupe == 1)
        return TraduireCle("WinAffVSProfesseurGrade");
    return groupe == 2 ? TraduireCle("WinAffVSProfesseurAffectation") : std::string();
}

// Returned by reference so that the caller can switch the mode as well as read it. It is off at
// startup and lasts for the session; the date entry consults it.
bool& EditionContinueVSProfesseurs()
{
    static bool continue_ = false;
    return continue_;
}

bool ModifierCodeGradeProfesseurs()
{
    return cvs::ParChoix({&TableGrade, LibelleGrade, [](const TInfosProfesseur& i) -> uint32_t { return i.Grade; }, ModifierGradeTableauInfosProfesseur,
                          "WinAffVSProfesseurCodeGrade", "WinAffVSPRofesseurAucun", "WinAffVSProfesseurChangerCodeGrade",
                          "WinAffVSProfesseurConfirmerModifCodeGrade", ColonneVSProfesseur::CodeGrade});
}

bool ModifierModaliteAffectationProfesseurs()
{
    return cvs::ParChoix({&TableModaliteAffectation, LibelleModaliteAffectation,
                          [](const TInfosProfesseur& i) -> uint32_t { return i.ModaliteAffectation; }, ModifierModaliteAffectationTableauInfosProfesseur,
                          "WinAffVSProfesseurModaliteAffectation", "WinAffVSProfesseurAucune",
                          "WinAffVSProfesseurChangerModaliteAffectation",
                          "WinAffVSProfesseurConfirmerModifModaliteAffectation",
                          ColonneVSProfesseur::ModaliteAffectation});
}

bool ModifierModaliteServiceProfesseurs()
{
    return cvs::ParChoix({&TableModaliteService, LibelleModaliteService, [](const TInfosProfesseur& i) -> uint32_t { return i.ModaliteService; },
                          ModifierModaliteServiceTableauInfosProfesseur, "WinAffVSProfesseurModaliteService",
                          "WinAffVSProfesseurAucune", "WinAffVSProfesseurChangerModaliteService",
                          "WinAffVSProfesseurConfirmerModifModaliteService", ColonneVSProfesseur::ModaliteService});
}

bool ModifierFonctionProfesseurs()
{
    return cvs::ParChoix({&TableFonctionProf, LibelleFonctionProf, [](const TInfosProfesseur& i) -> uint32_t { return i.FonctionProf; },
                          cvs::ModifierFonction, "WinAffVSProfesseurFonction", "WinAffVSProfesseurAucune",
                          "WinAffVSProfesseurChangerFonction", "WinAffVSProfesseurConfirmerModifFonction",
                          ColonneVSProfesseur::Fonction});
}

bool ModifierNatureSupportProfesseurs()
{
    return cvs::ParChoix({&TableNatureSupport, LibelleNatureSupport, [](const TInfosProfesseur& i) -> uint32_t { return i.NatureSupport; },
                          ModifierNatureSupportTableauInfosProfesseur, "WinAffVSProfesseurNatureSupport",
                          "WinAffVSPRofesseurAucune", "WinAffVSProfesseurChangerNatureSupport",
                          "WinAffVSProfesseurConfirmerModifNatureSupport", ColonneVSProfesseur::NatureSupport});
}

bool ModifierDateGradeProfesseurs()
{
    return cvs::ParDateSaisie({"WinAffVSProfesseurTitreSaisieGrade", "WinAffVSProfesseurConfirmerModifDateGrade",
                               ModifierDateGradeTableauInfosProfesseur, ColonneVSProfesseur::DateGrade, false});
}

bool ModifierDateEchelonProfesseurs()
{
    return cvs::ParDateSaisie({"WinAffVSProfesseurTitreSaisieDateEchelon",
                               "WinAffVSProfesseurConfirmerModifDateEntreeEchelon",
                               ModifierDateEntreeEchelonTableauProfesseurs, ColonneVSProfesseur::DateEchelon, true});
}

bool ModifierDateAffectationProfesseurs()
{
    return cvs::ParDateSaisie({"WinAffVSProfesseurTitreSaisieAffectation",
                               "WinAffVSProfesseurConfirmerModifDateAffectation",
                               ModifierDateAffectationTableauInfosProfesseur, ColonneVSProfesseur::DateAffectation,
                               false});
}

bool ModifierDateInspectionProfesseurs()
{
    return cvs::ParDateSaisie({"WinAffVSProfesseurTitreSaisieInspection",
                               "WinAffVSProfesseurConfirmerModifDateInspection",
                               ModifierDateInspectionTableauInfosProfesseur, ColonneVSProfesseur::DateInspection,
                               false});
}

// The row chosen is itself the value stored (0 principal, 1 secondary, 2 frozen), so the order of
// the texts must not change. A cancelled choice gives -1.
int32_t ChoisirSupport()
{
    int32_t ligne = -1;
    const std::vector<std::string> lignes{TraduireCle("FicRessourcesPrincipal"), TraduireCle("FicRessourcesSecondaire"),
                                          TraduireCle("FicRessourcesGEle")};
    if (ChoisirTexteDansLaSelection(TraduireCle("FicRessourcesSupportTitre"), TraduireCle("WinAffVSProfesseurAnnuler"),
                                    lignes, ligne) != 1 ||
        ligne < 0 || ligne > 2)
        return -1;
    return ligne;
}

bool ModifierSupportProfesseurs()
{
    if (!cvs::PeutModifier())
        return false;
    const std::vector<uint32_t> profs = cvs::Professeurs();
    if (profs.empty())
        return false;
    const int32_t support = ChoisirSupport();
    // The support has no "none" row and no unset state, so there is no question about replacing a
    // value; only a change over several teachers is confirmed.
    if (support < 0 || !cvs::Confirmer(profs.size(), false, nullptr, "WinAffVSProfesseurConfirmerModifSupport"))
        return false;
    cvs::Liste infos;
    cvs::InfosDe(profs, infos.L);
    const bool fait = ModifierSupportTableauInfosProfesseur(infos.L, uint8_t(support));
    cvs::Rafraichir(ColonneVSProfesseur::Support);
    return fait;
}

bool AppliquerEchelonProfesseurs(int32_t echelon)
{
    if (!cvs::PeutModifier())
        return false;
    // Zero and anything above 11 are refused with a message, while a negative value passes and
    // means "clear": 7 is stored as 7, 12 is refused, -1 becomes 0 at the write below.
    if (echelon == 0 || echelon > cvs::EchelonMax) {
        cvs::Informer("WinAffVSProfesseurEchelonHorsLimite");
        return false;
    }
    const std::vector<uint32_t> profs = cvs::Professeurs();
    if (profs.empty() || !cvs::Confirmer(profs.size(), false, nullptr, "WinAffVSProfesseurConfirmerModifEchelonGrade"))
        return false;
    cvs::Liste infos;
    cvs::InfosDe(profs, infos.L);
    const bool fait = ModifierEchelonGradeTableauInfosProfesseur(infos.L, std::max(echelon, 0));
    cvs::Rafraichir(ColonneVSProfesseur::EchelonGrade);
    return fait;
}

bool ModifierEchelonGradeProfesseurs()
{
    if (!cvs::PeutModifier())
        return false;
    const auto& saisir = CrochetsDeSelectionRessourcesListes().SaisirEchelon;
    const std::vector<uint32_t> profs = cvs::Professeurs();
    if (!saisir || profs.empty())
        return false;
    // The salary step's own entry (1 to 11, emptied to clear), opened on the first teacher's.
    int32_t valeur = cvs::InfosLues(profs.front()).EchelonGrade;
    // A cancelled entry stops here and nothing is applied. The range check and the confirmation
    // are left to the second call, which can also be used on its own.
    return saisir(valeur) && AppliquerEchelonProfesseurs(valeur);
}

// Entry typed in the cell: it concerns the current teacher alone, even when several are selected,
// and asks for no confirmation.
bool SaisirEchelonProfesseurCourant(const std::string& texte)
{
    if (!cvs::PeutModifier() || ProfesseurCourant() == 0)
        return false;
    int32_t echelon = 0;
    if (!texte.empty()) {
        bool nombre = false;
        // Surrounding spaces are accepted, so " 7 " gives 7, but "7a" or spaces alone are refused.
        // Only a truly empty text skips this test and leaves 0, which clears the echelon.
        echelon = QString::fromStdString(texte).trimmed().toInt(&nombre);
        // Only the numbers 1 to 11 are echelons; any other entry is refused with the same message.
        if (!nombre || echelon < 1 || echelon > cvs::EchelonMax) {
            cvs::Informer("WinAffVSProfesseurEchelonHorsLimite");
            return false;
        }
    }
    // The write that follows takes no record number: it acts on the current information record, so
    // this lookup must come just before it.
    if (!ChercherInfosProfesseurCourant())
        return false;
    const bool fait = ModifierEchelonGradeInfosProfesseur(echelon);
    cvs::Rafraichir(ColonneVSProfesseur::EchelonGrade);
    return fait;
}

// Opens the entry that belongs to the column, over the whole selection. False covers an unknown
// column as well as a cancelled or refused entry.
bool ModifierColonneVSProfesseurs(uint8_t colonne)
{
    namespace C = ColonneVSProfesseur;
    switch (colonne) {
    case C::CodeGrade: return ModifierCodeGradeProfesseurs();
    case C::DateGrade: return ModifierDateGradeProfesseurs();
    case C::EchelonGrade: return ModifierEchelonGradeProfesseurs();
    case C::DateEchelon: return ModifierDateEchelonProfesseurs();
    case C::ModaliteAffectation: return ModifierModaliteAffectationProfesseurs();
    case C::DateAffectation: return ModifierDateAffectationProfesseurs();
    case C::ModaliteService: return ModifierModaliteServiceProfesseurs();
    case C::DateInspection: return ModifierDateInspectionProfesseurs();
    case C::Fonction: return ModifierFonctionProfesseurs();
    case C::NatureSupport: return ModifierNatureSupportProfesseurs();
    case C::Support: return ModifierSupportProfesseurs();
    default: return false;
    }
}

// Draws one cell of the two title rows. A cell belonging to a group shows the group's title,
// another one its own column's, and a name found nowhere leaves the text empty.
void DessinerEnteteColonneVS(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect)
{
    if (liste == nullptr || (ligne != 0 && ligne != 1))
        return;
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    const int32_t position = liste->ColonneVisible(colonne + 1);
    const std::string nom = liste->NomColonne(position);
    QRect zone = rect;
    // Starts from the cell's own rectangle and may widen it to the merged span; the zone, not
    // rect, is therefore used for measuring, clipping and drawing.
    const uint32_t groupe = liste->RectangleFusionne(nom, colonne + 1, ligne, zone);
    QString texte;
    if (groupe != 0) {
        texte = QString::fromStdString(TitreGroupeColonneVSProfesseur(uint8_t(groupe)));
    } else if (ChercherDefinitionColonne(ContexteCourantColonnes(), GenreListeColonnes::Professeurs, nom)) {
        // The current record of the column table is meaningful only because the search in the
        // condition has just succeeded.
        const TDefinitionColonne& d = *TableColonnes();
        texte = QString::fromStdString(TitreLongColonne(d));
        p->save();
        QFont gras = p->font();
        gras.setBold(true);
        p->setFont(gras);
        // Measured in bold because the title is drawn in bold, which is wider. The short title is
        // taken when less than 10 pixels would remain: in a zone of 100, a text of 90 keeps the
        // long title and one of 91 does not.
        if (QFontMetrics(gras).horizontalAdvance(texte) > zone.width() - 10)
            texte = QString::fromStdString(TitreCourtColonne(d));
        p->restore();
    }
    p->save();
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    p->setPen(Qt::black);
    // The whole merged span, so that each of its cells draws the same text at the same place.
    p->setClipRect(zone);
    DessinerTexteCellule(*p, zone, 3, 2, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    p->restore();
}

// Tells whether the entry about to be made fills a blank. The support falls in the default case,
// since its 0 is a real value, and no current teacher also gives false.
bool ChampVSVideProfesseurCourant(uint8_t colonne)
{
    namespace C = ColonneVSProfesseur;
    const uint32_t professeur = ProfesseurCourant();
    if (professeur == 0)
        return false;
    if (colonne == C::DateEchelon)
        return cvs::DateEchelon(professeur) <= 0;
    const TInfosProfesseur i = cvs::InfosLues(professeur);
    switch (colonne) {
    case C::CodeGrade: return i.Grade == 0;
    case C::DateGrade: return i.DateGrade <= 0;
    case C::EchelonGrade: return i.EchelonGrade == 0;
    case C::ModaliteAffectation: return i.ModaliteAffectation == 0;
    case C::DateAffectation: return i.DateAffectation <= 0;
    case C::ModaliteService: return i.ModaliteService == 0;
    case C::DateInspection: return i.DateInspection <= 0;
    case C::Fonction: return i.FonctionProf == 0;
    case C::NatureSupport: return i.NatureSupport == 0;
    default: return false;
    }
}

void SaisirColonneVSProfesseurs(uint8_t colonne, TVokStringList* liste, int32_t colonneGrille, int32_t ligne,
                                TypeToucheDeValidation& toucheFinale, bool& continuer)
{
    namespace C = ColonneVSProfesseur;
    // Set first, so that each early return below tells the grid not to go on with the entry.
    continuer = false;
    // The list's read-only state: no modification allowed, or consultation.
    if (liste == nullptr || (liste->VokOptions() & AvecModification) == 0 || !cvs::PeutModifier() ||
        ProfesseurCourant() == 0)
        return;
    // The echelon date is in the teacher record, so it needs no information record; the other
    // columns do.
    if (colonne != C::DateEchelon && !ChercherInfosProfesseurCourant())
        return;
    // Must be read before the entry: afterwards the field is filled and could no longer be told
    // from one that was merely corrected.
    const bool vide = ChampVSVideProfesseurCourant(colonne);
    bool valide = false;
    if (colonne == C::EchelonGrade) {
        const int32_t actuel = cvs::InfosLues(ProfesseurCourant()).EchelonGrade;
        // An empty echelon opens on "1", the lowest accepted value, so validating at once stores
        // 1.
        std::string texte = actuel > 0 ? std::to_string(actuel) : std::string("1");
        if (SaisirTexteDansListe(liste, TypeDonnee::Entier, colonneGrille, ligne, 2, true, false,
                                 ToucheValidationRetourTabulation, toucheFinale, texte))
            valide = SaisirEchelonProfesseurCourant(texte);
        // The entry goes on only after filling a blank with an accepted value, and not when the
        // in-place entry was flagged as abandoned from outside the cell. Correcting an existing
        // echelon stops there.
        continuer = valide && vide && (EtatsSaisieEnPlace & EtatSaisie::AnnuleeDehorsBis) == 0;
    } else {
        valide = ModifierColonneVSProfesseurs(colonne);
        continuer = valide && vide && colonne != C::Support;
    }
    // Only a change to the column the screen list is sorted on can move rows. The sort is marked
    // as pending rather than run here, in the middle of the grid's entry.
    if (valide && EtatTriListes().TriProfesseurs == colonne)
        EtatTriListes().TriProfesseursEnAttente = true;
}

