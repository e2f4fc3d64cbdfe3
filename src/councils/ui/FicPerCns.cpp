/*
 * Runs a modal dialog that lists session periods by name and lets the user create, rename, delete
 * or choose one. The list stores only a row count: painting and handlers turn a row into a period
 * number by reading the name index afresh, so a change to the base must be followed by
 * RafraichirPeriodes. Renaming and deleting act on the current record, which has to be read first.
 * The functions at the end open the dialog for the current session, and keep apart a period picked
 * by its position among the names.
 */
#include "councils/ui/FicPerCns.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "councils/WinPeriodeSessionConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/PiecesDialogues.h"
#include "lists/ui/MenusTitresListes.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace fic_per_cns {

constexpr int32_t LargeurColonnePeriodes = 235, HauteurListePeriodes = 220;
// Holds a period's number, not its position, so a renaming that reorders the names does not change
// the choice; 0 means none.
uint32_t GPeriodeDesListes = 0;

// The rows of the list: the title, the creation row, then the periods.
constexpr int32_t LignesFixesPeriodes = 2;

// The order of this index is the order of the rows and of the names given out, so positions are
// meaningful only against it.
std::vector<uint32_t> PeriodesParNom() { return cadre::NumerosDansIndex(TablePeriodeSessionConseil, 3); }

std::string Trimmer(const std::string& texte)
{
    // Only spaces and tabs count as blanks. With two spaces before "T1" and one after, the start
    // is 2 and the last character 3, so 2 characters are kept. A blank text gives an empty one.
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// At most `n` characters of a UTF-8 text.
std::string CouperCaracteres(const std::string& texte, size_t n)
{
    size_t i = 0, caracteres = 0;
    while (i < texte.size() && caracteres < n) {
        ++i;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are taken with its first byte,
        // so none is split. "été" cut at 2 characters keeps 3 bytes, "ét".
        while (i < texte.size() && (uint8_t(texte[i]) & 0xC0) == 0x80)
            ++i;
        ++caracteres;
    }
    return texte.substr(0, i);
}

} // namespace fic_per_cns

using namespace fic_per_cns;

TFicheEditionPeriodesSession::TFicheEditionPeriodesSession()
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), TexteTraduit("FicPerCnsTitre"))
{
    QWidget* zone = ZoneClient();
    ListePeriodesSession = ListeNommee(zone, QStringLiteral("ListePeriodesSession"));
    TVokStringList& l = *ListePeriodesSession->Liste();
    l.LibelleCreationCourt = TraduireCle("WinConstNouveau");
    // In consultation mode the list offers neither creation, deletion nor modification.
    l.SetVokOptions(ModeConsultation() ? 0 : (AvecCreation | AvecSuppression | AvecModification));
    l.SetFixedRows(LignesFixesPeriodes);
    ListePeriodesSession->SupprimerColonnes();
    ListePeriodesSession->AjouterColonne(
        "1", LargeurColonnePeriodes,
        [](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
            if (QPainter* p = liste->Canvas()) {
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
                p->drawText(r.adjusted(5, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteTraduit("WinConstNom"));
            }
        },
        nullptr,
        [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            // List rows count from 0 with two fixed ones, periods from 1: row 2 is period 1. The
            // creation row gives 0, for which nothing is drawn.
            if (const uint32_t periode = PeriodeDeLigne(ligne - LignesFixesPeriodes + 1); p != nullptr && periode != 0)
                p->drawText(r.adjusted(5, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                            QString::fromStdString(LibellePeriodeSessionConseil(periode)));
        },
        [this](TVokStringList* liste, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale, bool& continuer) {
            continuer = false;
            if (ModeConsultation())
                return;
            // Period 0 stands for the creation row, and ValiderNom reads it the same way.
            const uint32_t periode = EstLigneCreationFicheListe(liste, ligne) ? 0 : PeriodeDeLigne(ligne - LignesFixesPeriodes + 1);
            std::string texte = periode != 0 ? LibellePeriodeSessionConseil(periode) : std::string();
            if (SaisirTexteDansListe(liste, TypeDonnee::Texte, colonne, ligne, int32_t(LongueurLibellePeriodeSessionConseil),
                                     true, true, ToucheValidationRetour, finale, texte))
                ValiderNom(periode, texte);
        },
        std::string());
    ListePeriodesSession->SurSelection = [this](QObject*) { MettreAJourValider(); };
    ListePeriodesSession->SurSuppression = [this](QObject*) { SupprimerPeriodeSelectionnee(); };
    ListePeriodesSession->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        return LibellePeriodeSessionConseil(PeriodeDeLigne(ligne - LignesFixesPeriodes + 1));
    };
    ListePeriodesSession->setGeometry(0, 0, LargeurColonnePeriodes + 2 + TQxSkinListe::LargeurAscenseur(),
                                      HauteurListePeriodes);
    // The buttons sit 5 below the list, at 225, and are laid out from its right edge: for a list
    // 254 wide, BtnValider starts at 179 and BtnFermer at 99.
    const int32_t largeur = ListePeriodesSession->width(), haut = HauteurListePeriodes + 5;
    BtnValider = BoutonPlace(zone, "FicPerCnsBtnValider", "BtnValider", QRect(largeur - 75, haut, 75, 25));
    BtnFermer = BoutonPlace(zone, "FicPerCnsBtnFermer", "BtnFermer", QRect(largeur - 75 - 5 - 75, haut, 75, 25));
    DonnerRoleDialogue(*BtnFermer, TBoutonDialogue::Fermer);
    BtnFermer->OnClick = [this](QObject*) { done(2); };
    DonnerRoleDialogue(*BtnValider, TBoutonDialogue::Valider);
    BtnValider->OnClick = [this](QObject*) {
        // A result of 1 is given only with a period selected; ChoisirPeriodeSession takes any
        // other result as a refusal.
        if (PeriodeSelectionnee() != 0)
            done(1);
    };
    SetClientWidth(largeur);
    SetClientHeight(haut + 25 + 5);
    // Comes last because it sets the state of BtnValider, which must exist by then.
    RafraichirPeriodes();
}

uint32_t TFicheEditionPeriodesSession::PeriodeDeLigne(int32_t ligne) const
{
    // Rows are counted from 1, and any row outside the index gives 0. The index is read at each
    // call, so the answer follows the base even before the list is refreshed.
    const std::vector<uint32_t> periodes = PeriodesParNom();
    return ligne >= 1 && size_t(ligne) <= periodes.size() ? periodes[size_t(ligne - 1)] : 0;
}

int32_t TFicheEditionPeriodesSession::LigneDePeriode(uint32_t periode) const
{
    const std::vector<uint32_t> periodes = PeriodesParNom();
    const auto i = std::find(periodes.begin(), periodes.end(), periode);
    // The inverse of PeriodeDeLigne: 0 when the period is not in the index.
    return i == periodes.end() ? 0 : int32_t(i - periodes.begin()) + 1;
}

uint32_t TFicheEditionPeriodesSession::PeriodeSelectionnee() const
{
    return ListePeriodesSession->NombreLignesSelectionnees() > 0
               ? PeriodeDeLigne(int32_t(ListePeriodesSession->LigneSelectionnee(1)))
               : 0;
}

void TFicheEditionPeriodesSession::MettreAJourValider()
{
    const uint32_t periode = PeriodeSelectionnee();
    // Reading the period makes it the current record, on which the functions ending in Courante
    // work.
    if (periode != 0)
        LirePeriodeSessionConseil(periode);
    BtnValider->setEnabled(periode != 0 && !ModeConsultation());
}

void TFicheEditionPeriodesSession::RafraichirPeriodes()
{
    ListePeriodesSession->InitialiserLignes(int32_t(PeriodesParNom().size()), 2, 0);
    MettreAJourValider();
}

void TFicheEditionPeriodesSession::SelectionnerPeriode(uint32_t periode)
{
    ListePeriodesSession->ViderSelection();
    // A period that is not found leaves the selection empty, and the refresh then disables
    // BtnValider.
    if (const int32_t ligne = LigneDePeriode(periode); ligne > 0)
        ListePeriodesSession->SelectionnerLigne(uint32_t(ligne));
    RafraichirPeriodes();
}

bool TFicheEditionPeriodesSession::ValiderNom(uint32_t periode, const std::string& texte)
{
    if (ModeConsultation())
        return false;
    // Trimmed before it is cut, so leading blanks do not use up the characters allowed.
    const std::string nom = CouperCaracteres(Trimmer(texte), LongueurLibellePeriodeSessionConseil);
    bool fait = false;
    if (!nom.empty()) {
        // Creation needs no record read beforehand, while renaming does: it applies to whichever
        // period is current.
        if (periode == 0)
            fait = CreerPeriodeSessionConseil(nom);
        else
            fait = LirePeriodeSessionConseil(periode) && RenommerPeriodeSessionConseilCourante(nom);
    }
    // A failure leaves through this one exit, before the base is marked as modified or the
    // selection touched.
    if (!fait) {
        QApplication::beep();
        AfficherMessage(true, TraduireCle("FicPerCnsNomDejaDansListe"), "", true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    MarquerBaseModifiee();
    // After a creation the argument is still 0, so the new number is taken from the current
    // record. The row is then searched again, since a new name can change its place.
    SelectionnerPeriode(XiNumeroCourant(PeriodesSessionConseil::Courant()));
    return true;
}

void TFicheEditionPeriodesSession::SupprimerPeriodeSelectionnee()
{
    const uint32_t periode = PeriodeSelectionnee();
    // The read also makes the period current for the label and the protection test that follow.
    if (ModeConsultation() || periode == 0 || !LirePeriodeSessionConseil(periode))
        return;
    const std::string libelle = LibellePeriodeSessionConseilCourante();
    if (PeriodeSessionConseilCouranteProtegee()) {
        AfficherMessage(true,
                        TraduireCle("FicPerCnsSuppressionImpossibleLaPeriode") + libelle + "' " +
                            TraduireCle("FicPerCnsestUtilisee"),
                        "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    if (AfficherMessage(true, TraduireCle("FicPerCnsVoulezVousSupprimer") + " " + libelle + "\u00a0?", "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    // Read again because the question was open in between, and the deletion applies to whatever
    // record is current.
    if (LirePeriodeSessionConseil(periode) && SupprimerPeriodeSessionConseilCourante(false))
        MarquerBaseModifiee();
    // The selected row would now designate the period that moved up into it.
    ListePeriodesSession->ViderSelection();
    RafraichirPeriodes();
}

bool ChoisirPeriodeSession(uint32_t& choisie)
{
    auto fiche = CreerFicheHabillee<TFicheEditionPeriodesSession>();
    // The form object outlives its modal run, so the selection can still be read here. On a
    // refusal `choisie` is left untouched.
    if (fiche->AfficherModal() != 1 || fiche->PeriodeSelectionnee() == 0)
        return false;
    choisie = fiche->PeriodeSelectionnee();
    return true;
}

void ModifierPeriodeSessionCourante()
{
    uint32_t periode = 0;
    // The session is noted before the dialog opens and read again after it, so the change applies
    // to that session. In consultation mode, or without a session, the dialog does not open.
    const uint32_t session = SessionConseilCourante();
    if (ModeConsultation() || session == 0 || !ChoisirPeriodeSession(periode))
        return;
    if (LireSessionConseil(session) && ChangerPeriodeSessionConseilCourante(periode))
        ActualiserAffichages(true, true, true, 0);
}

std::vector<std::string> NomsPeriodesSession()
{
    std::vector<std::string> noms;
    // Same order as in ChoisirPeriodeSessionDesListes, where position 1 is the first of these
    // names.
    for (const uint32_t p : PeriodesParNom())
        noms.push_back(LibellePeriodeSessionConseil(p));
    return noms;
}

void ChoisirPeriodeSessionDesListes(int32_t position)
{
    const std::vector<uint32_t> periodes = PeriodesParNom();
    // Position 0, or one beyond the last name, clears the choice.
    GPeriodeDesListes = position >= 1 && size_t(position) <= periodes.size() ? periodes[size_t(position - 1)] : 0;
}

// Existence is checked at each reading, as the period may have been deleted since it was chosen.
uint32_t PeriodeSessionDesListes() { return ExistePeriodeSessionConseil(GPeriodeDesListes) ? GPeriodeDesListes : 0; }

void InscrireFicPerCns()
{
    VOK_UNITE_INSCRITE();
    // Registering forgets the period chosen earlier, then supplies the title menus with the names.
    GPeriodeDesListes = 0;
    CrochetsDesMenusTitresListes().NomsPeriodesSession = NomsPeriodesSession;
}
