/*
 * Supplies the guardian lists with their cell drawing, hints, cell editing, row access and
 * selection hooks, all working over the one shared ContenuResponsables. Painting and hints read a
 * value by data row, while editing first makes the row's guardian the current record and then
 * changes it through functions that act on that record. A choice or text entry can move the record
 * cursor, so the guardian's number is noted beforehand and made current again before anything is
 * written. A successful change repaints the lists at once but only flags a re-sort, which
 * TerminerEditionResponsables carries out when the editing ends.
 */
#include "lists/ui/WinAffResponsable.h"

#include "lists/NomenclaturesEditables.h"
#include "lists/WinAffResponsable.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/FicAffInfosEleveIdent.h"
#include "lists/ui/FicLstEdition.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/WinAffProfesseur.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Responsables.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

// The hooks live in a function-local static, built on the first call, so a unit may fill them at
// start-up whatever the order in which the units are initialised.
CrochetsFenetresResponsables& CrochetsDesFenetresResponsables()
{
    static CrochetsFenetresResponsables crochets;
    return crochets;
}

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_responsables_ui {

constexpr uint8_t GenreResponsables = 17;
// Side of the tick picture in pixels, used only to centre it: the picture is drawn at its own
// size, so one of another size would sit off-centre.
constexpr int32_t TailleCoche = 16;

// Follows the guardian table's current record, so call it again after anything that may move the
// cursor rather than keeping the pointer.
TResponsable* RespUI() { return cadre::Article<TResponsable>(TableResponsable); }

void DessinerCelluleResp(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr || RespUI() == nullptr)
        return;
    // Read by the row's guardian, every cursor kept: painting moves none.
    const ValeurResponsable v =
        ValeurColonneLigneResponsable(ContenuResponsables, LigneDeDonneesFicheListe(liste, ligne), colonne);
    // The brush set below must not reach the next cell painted on the same canvas; the restore at
    // the end undoes it.
    p->save();
    // Only an unselected cell without value, outside consultation mode, takes the list's
    // background colour; otherwise the brush already on the canvas stays, which keeps a selected
    // row looking selected.
    if (!cadre::ModeConsultation() && (etat & gdSelected) == 0 && v.SansValeur)
        p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(v.Texte), DT_LEFT | DT_SINGLELINE);
    if (colonne == ColonneResponsable::AvecSMS && !v.SansValeur && v.Nombre != 0) {
        // The picture is a PNG: there is no bitmap of it.
        static const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
        // Centres the tick: in a cell starting at 100 and 40 wide, it is drawn from 100 + (40 -
        // 16) / 2 = 112. In a cell narrower than 16 the offset is negative and the picture starts
        // left of the cell.
        p->drawImage(rect.left() + (rect.width() - TailleCoche) / 2, rect.top() + (rect.height() - TailleCoche) / 2,
                     coche);
    }
    p->restore();
}

// After a change of the guardian: the pending re-sort raised for a sort column, the lists repainted.
void ApresModificationResp(uint8_t colonne)
{
    TEtatTriListes& e = EtatTriListes();
    // Either sort key counts: a change in the secondary column can reorder guardians that are
    // equal on the primary one. Sorting is left for later because it would move the rows during an
    // editing that runs from cell to cell.
    if (colonne == e.TriResponsables1 || colonne == e.TriResponsables2)
        e.TriResponsablesEnAttente = true;
    ActualiserAffichages(true, false, false, 0);
}

void RefusNomResp()
{
    QApplication::beep();
    AfficherMessage(true, TraduireCle("FicRessoNomDejaDansListe"), "", 0, BoutonsMessage::OK, nullptr, 0, 0, 0, true);
}

// Writes the text into the current guardian, so the caller must have made the right one current.
// False means that the change was refused or that the column is not a text one.
bool ModifierTexteResp(uint8_t colonne, std::string_view texte)
{
    namespace C = ColonneResponsable;
    switch (colonne) {
    case C::Nom: return ModifierNomResponsableCourant(texte);
    case C::Prenom: return ModifierPrenomsResponsableCourant(texte);
    // The four address columns follow one another, so the column gives the address line: 4 - 3 = 1
    // for the first, 7 - 3 = 4 for the last.
    case 4: case 5: case 6: case 7: return ModifierAdresseResponsableCourant(colonne - 3, texte);
    case C::CodePostal: return ModifierCodePostalResponsableCourant(texte);
    case C::Telephone: return ModifierTelephoneResponsableCourant(texte);
    case C::TelPortable: return ModifierTelephonePortableResponsableCourant(texte);
    case C::AutreTelephone: return ModifierAutreTelephoneResponsableCourant(texte);
    case C::Email: return ModifierEMailResponsableCourant(texte);
    default: return false;
    }
}

// Runs the in-cell entry on the current guardian, then trims, writes and reports. A cancelled
// entry leaves the record untouched.
void SaisirTexteResp(TVokStringList* liste, int32_t colonneGrille, uint8_t colonne, int32_t ligne,
                     TypeToucheDeValidation& finale)
{
    // Taken before the entry opens, since the current guardian may be another one by the time it
    // closes.
    const uint32_t responsable = NumeroResponsableCourant();
    std::string texte = ValeurColonneResponsable(ContenuResponsables, colonne, false).Texte;
    if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, LongueurSaisieResponsable(colonne), true,
                              false, ToucheValidationRetourTabulation, finale, texte))
        return;
    // Trims spaces at both ends and keeps the inner ones: "  Le Roi " gives a start of 2 and a
    // last character at 7, so 7 - 2 + 1 = 6 characters, "Le Roi". A text of spaces only becomes
    // empty and is still written, which clears the field.
    const size_t debut = texte.find_first_not_of(' ');
    const std::string propre =
        debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
    // If the guardian can't be made current again the entry is dropped; writing anyway would
    // change whichever record is current.
    if (!RendreResponsableCourant(responsable))
        return;
    if (ModifierTexteResp(colonne, propre)) {
        ApresModificationResp(colonne);
        return;
    }
    // Only the columns of the identity are refused for a namesake; the others say nothing.
    if (colonne == ColonneResponsable::Nom || colonne == ColonneResponsable::Prenom ||
        colonne == ColonneResponsable::Adresse1)
        RefusNomResp();
}

// Offers the civilities with the present one pre-selected and gives the chosen one to the
// guardian. True only when the change was accepted.
bool ChoisirCiviliteResp(bool& continuer)
{
    const uint32_t responsable = NumeroResponsableCourant();
    // Read before the chooser opens: it serves both as the pre-selection and, afterwards, to tell
    // whether the cell was blank.
    const uint32_t ancienne = RespUI()->Civilite;
    uint32_t civilite = 0;
    if (!ChoisirEntreeDeReference("FicRessoCivilites", "FicRessoBoutonFermer", cadre::NumerosDansIndex(TableCivilite, 3),
                                  LibelleCivilite, ancienne, civilite))
        return false;
    // Editing goes on to another cell only when a blank civility was being filled in; replacing an
    // existing one is a single correction.
    continuer = ancienne == 0 || ancienne == CiviliteSansLibelle();
    if (!RendreResponsableCourant(responsable))
        return false;
    if (!ModifierCiviliteResponsableCourant(civilite)) {
        RefusNomResp();
        return false;
    }
    return true;
}

// A chooser of the reference lists' editor: the entry chosen is the current record of its table.
bool ChoisirReferenceResp(bool (*choisir)(QPoint), TypeListeEdition sorte, bool (*modifier)(uint32_t))
{
    // The chooser works through current records, so the guardian is noted first and made current
    // again before the change.
    const uint32_t responsable = NumeroResponsableCourant();
    if (!choisir(PositionChoixReference()))
        return false;
    const uint32_t choisi = EntreeCourante(sorte);
    // The order of the tests matters: no entry (0) stops here, and the guardian must be current
    // again before modifier runs, as it writes to the current one.
    return choisi != 0 && RendreResponsableCourant(responsable) && modifier(choisi);
}

// Entry point of a cell's editing: makes the row's guardian current, then hands over to the
// chooser, toggle or text entry of the column.
void SaisirResp(TVokStringList* liste, int32_t colonneGrille, uint8_t colonne, int32_t ligne,
                TypeToucheDeValidation& finale, bool& continuer)
{
    // Stays false except for the civility column, the one case that may raise it.
    continuer = false;
    // The grid row is converted to a data row first, because the grid also counts its fixed rows.
    // Every branch below relies on the guardian this access makes current.
    if (RespUI() == nullptr || !AccederLigneResponsable(ContenuResponsables, LigneDeDonneesFicheListe(liste, ligne)))
        return;
    namespace C = ColonneResponsable;
    bool fait = false;
    switch (colonne) {
    case C::Civilite: fait = ChoisirCiviliteResp(continuer); break;
    case C::Ville:
        fait = ChoisirReferenceResp(ChoisirVille, TypeListeEdition::Villes,
                                    ModifierVilleResponsableCourant);
        break;
    case C::Pays:
        fait = ChoisirReferenceResp(ChoisirPays, TypeListeEdition::Pays,
                                    ModifierPaysResponsableCourant);
        break;
    // No editor opens: the entry itself flips the flag, 0 becoming true and any other value false.
    case C::AvecSMS: fait = ModifierAvecSMSResponsableCourant(RespUI()->AvecSMS == 0); break;
    // The text entry does its own re-sort flagging, repainting and refusal message, hence the
    // direct return.
    default: SaisirTexteResp(liste, colonneGrille, colonne, ligne, finale); return;
    }
    if (fait)
        ApresModificationResp(colonne);
}

void RemplirResponsables(uint8_t tri)
{
    // The caller gives the primary sort column, while the secondary one is read from the shared
    // sort state at each filling. Only the extracted guardians get a row.
    RemplirContenuListeResponsables(ContenuResponsables, tri, EtatTriListes().TriResponsables2,
                                    FiltreResponsables::Extraits);
}

// The callbacks capture nothing and read the shared content and sort state when called, so they
// follow the current rows. The designated initialisers must keep the order in which the fields are
// declared.
const TGenreFicheListe GenreFicheResp{
    .GenreRessource = GenreResponsables,
    .GenreColonnes = GenreListeColonnes::Responsables,
    .ColonneTriParDefaut = "",
    .Tri = [] { return EtatTriListes().TriResponsables1; },
    .RemplirLignes = RemplirResponsables,
    // The rows kept, less those gone; filled when there were none.
    .MettreAJourLignes =
        [] {
            if (ContenuResponsables.Lignes == nullptr)
                RemplirResponsables(EtatTriListes().TriResponsables1);
            else
                EpurerContenuListeResponsables(ContenuResponsables);
        },
    .NombreLignes = [] { return NombreLignesResponsables(ContenuResponsables); },
    .LibererLignes = [] { LibererContenuListeResponsables(ContenuResponsables); },
    .ElementDeLigne = [](uint32_t ligne) { return ResponsableALaPosition(ContenuResponsables, ligne); },
    .LigneDElement = [](uint32_t element) { return PositionDuResponsable(ContenuResponsables, element); },
    .NombreTotal = NombreDeResponsables,
    .ElementsDesLignes = [] { return ResponsablesDesLignesParArticle(ContenuResponsables); },
    .TousLesElements =
        [] {
            // A separate content takes in every guardian, extracted or not, so the rows on display
            // are left as they are.
            ContenuListeResponsables tous;
            RemplirContenuListeResponsables(tous, ColonneResponsable::Nom, ColonneResponsable::Prenom,
                                            FiltreResponsables::Tous);
            // Filled in identity order, so the row table's own order is that order.
            std::vector<uint32_t> responsables = ResponsablesDesLignesParArticle(tous);
            // The rows are released by hand, once their numbers have been copied into the vector
            // returned.
            LibererContenuListeResponsables(tous);
            return responsables;
        },
};

} // namespace aff_responsables_ui

using namespace aff_responsables_ui;

const TGenreFicheListe& GenreFicheResponsables() { return GenreFicheResp; }

// A guardian is its own and only resource, so the first and last resources are both the element
// itself, with genre 0.
bool TCustomFicheListeResponsables::LocaliserElement(uint32_t element, uint32_t& premiereRessource,
                                                     uint8_t& premierGenre, uint32_t& derniereRessource,
                                                     uint8_t& dernierGenre)
{
    // The outputs are cleared first, so a caller that gets false finds zeros and not its earlier
    // values.
    premierGenre = dernierGenre = 0;
    premiereRessource = derniereRessource = 0;
    LigneResponsable* h = ContenuResponsables.Lignes;
    const uint32_t position = PositionDuResponsable(ContenuResponsables, element);
    // The guardian table is left on the guardian given, found or not.
    RendreResponsableCourant(element);
    // Position 0 means that the guardian has no row; real positions start at 1.
    if (h == nullptr || position == 0)
        return false;
    premiereRessource = derniereRessource = element;
    return true;
}

TRoutineDessinColonne RoutineCelluleResponsable(uint8_t colonne) { return RoutineCelluleFicheListe(DessinerCelluleResp, colonne); }

TRoutineDessinColonne RoutineTitreResponsables()
{
    return [](TVokStringList* liste, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitreFicheListe(liste, GenreListeColonnes::Responsables, colonne, rect);
    };
}

std::string HintListeResponsables(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne)
{
    // The display position doesn't identify a column by itself, so the lookup goes through the
    // column's name. The row received is already a data row and needs no conversion, unlike in the
    // cell drawing.
    const std::string nom = liste.NomColonneVisible(colonneAffichee);
    const uint8_t colonne = IndiceColonneResponsables(nom);
    if (colonne == 0) // the dummy column, or a column of another list
        return {};
    return ValeurColonneLigneResponsable(ContenuResponsables, ligne, colonne).Texte;
}

TRoutineSaisieColonne RoutineSaisieResponsable(uint8_t colonne)
{
    // Valid columns run from 1 to NombreColonnesResponsables - 1; outside that range the routine
    // returned is empty.
    if (colonne == 0 || colonne >= NombreColonnesResponsables)
        return {};
    // The column is captured by value because the routine is called long after this function has
    // returned.
    return [colonne](TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                     bool& continuer) { SaisirResp(liste, colonneGrille, colonne, ligne, finale, continuer); };
}

void ContinuerEditionResponsables(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation,
                                  TListCoord& suivant)
{
    // On this return and the next, suivant is left as the caller set it.
    auto* l = dynamic_cast<TVokStringList*>(liste);
    if (l == nullptr)
        return;
    // The creation row keeps the list's own rule.
    if ((l->VokOptions() & AvecCreation) != 0 && cellule.Y == l->FixedRows() - 1)
        return;
    // No guardian cell is ever without value: past the last row, the editing ends.
    const int32_t lignes = static_cast<int32_t>(NombreLignesResponsables(ContenuResponsables));
    // The result is a displacement from the edited cell. With 10 rows, 1 fixed row and the cell at
    // grid row 4, it is 10 + 1 - 4 = 7, leading to row 11, just past the last data row, 10.
    suivant = {0, lignes + l->FixedRows() - cellule.Y};
}

void TerminerEditionResponsables(TVokCustomList*)
{
    // Carries out the re-sort that the changes only flagged, now that no cell is being edited.
    if (EtatTriListes().TriResponsablesEnAttente)
        TrierListeResponsables(0, true, true);
    // The hook is optional and runs after the sort, whether or not one was pending.
    if (const auto& f = CrochetsDesFenetresResponsables().ActualiserFicheResponsable)
        f();
}

void InscrireWinAffResponsableInterface()
{
    VOK_UNITE_INSCRITE();
    // List 1 means the present selection; any other value gives the elements waiting to be
    // selected.
    CrochetsDeLaListeResponsables().Selection = [](uint8_t liste, TListeCardinaux& selection) {
        const TypeInfosListe& infos = InfosGenre(GenreResponsables);
        CopierListeCardinaux(liste == 1 ? infos.Selection : infos.ASelectionner, selection);
    };
    CrochetsDeLaListeResponsables().Selectionner = [](const TListeCardinaux& responsables) {
        TypeInfosListe& infos = InfosGenre(GenreResponsables);
        // The stored selection and the one shown by the window are both written, so that they
        // agree.
        CopierListeCardinaux(responsables, infos.Selection);
        infos.Affichage->EcrireSelection(responsables);
    };
    // An element code of the guardian genre is its own guardian, of resource genre 0; always found.
    InfosGenre(GenreResponsables).ConvertisseurElement = [](uint32_t element, uint32_t& converti, uint32_t& a,
                                                            uint32_t& b, uint32_t& c) {
        converti = element;
        a = b = c = 0;
        return true;
    };
}
