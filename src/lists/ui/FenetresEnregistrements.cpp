/*
 * Runs three small modal windows that edit the selected resources in bulk, places their controls
 * and hands their entry points to the Edit menu. Each window takes its target records from the
 * selection, not from its caller: the text and room windows from the current display, the
 * substitute window from the teacher list. The text and substitute windows write once the modal
 * loop has returned, through FormClose with its result, while the room window writes inside its OK
 * handler before closing. Writes stop in consultation mode, and a refresh of the display follows
 * them.
 */
#include "lists/ui/FenetresEnregistrements.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "absences/WinRelationRemplacantMatiere.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/QxLabel.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesListe.h"
#include "lists/WinAffSalle.h"
#include "lists/ui/ColonnesVSProfesseurs.h"
#include "lists/ui/FicAffChangementClasse.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/PiecesDialogues.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <vector>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fenetres_enregistrements {

constexpr uint8_t GenreMessageConfirmation = 1;
// Column numbers that TFicheSaisieRenseignement::FormClose hands to TrierSiColonne after a write.
// They must follow the numbering of the teacher, class and room lists, or the wrong column is
// tested for a new sort.
constexpr int32_t ColonneAbreviationProfesseurs = 5, ColonneInfosProfesseurs = 28, ColonneInfosClasses = 21,
                  ColonneInfosSalles = 6;

// These four getters read a null control as 0, which lets the placement functions take a null
// reference: AlignerGaucheSurControle with no reference puts the control at x = decalage.
int32_t Haut(const QWidget* c) { return c ? c->y() : 0; }
int32_t Gauche(const QWidget* c) { return c ? c->x() : 0; }
int32_t Hauteur(const QWidget* c) { return c ? c->height() : 0; }
int32_t Largeur(const QWidget* c) { return c ? c->width() : 0; }

// The resources that the current display's selected rows stand for, each made current in its table when read.
struct RessourceSelectionnee {
    uint8_t Genre = 0;
    uint32_t Ressource = 0;
};
// Each selected element is looked up in the current display to find the genre and record behind
// its row. One display may give records of several genres, so callers filter on Genre. The vector
// keeps the order of the selection and is empty when no display has registered one.
std::vector<RessourceSelectionnee> RessourcesSelectionnees()
{
    std::vector<RessourceSelectionnee> resultat;
    TSelectionRessources* s = CrochetsDeAffRessource().Selection;
    if (s == nullptr)
        return resultat;
    const uint8_t genreAffichage = s->GenreCourant();
    for (uint32_t element : s->Selection(genreAffichage)) {
        int32_t ligne = 0;
        uint8_t genre = 0, drapeau = 0;
        uint32_t ressource = 0;
        // An element that is no longer found, or a row that stands for no record, is dropped. The
        // result can therefore be shorter than the count of NombreLignesSelectionnees.
        if (s->LocaliserElement(genreAffichage, element, ligne, genre, ressource, drapeau) && ressource != 0)
            resultat.push_back({genre, ressource});
    }
    return resultat;
}

// Counts selected rows whatever they stand for, which is enough to decide whether a confirmation
// is due before any record is looked up.
size_t NombreLignesSelectionnees()
{
    TSelectionRessources* s = CrochetsDeAffRessource().Selection;
    return s ? s->Selection(s->GenreCourant()).size() : 0;
}

// Only an explicit Yes gives true; any other result counts as a refusal, and the callers then
// write nothing.
bool Confirmer(const char* cle)
{
    return AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, TraduireCle(cle), std::string(), true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, GenreMessageConfirmation) == ResultatMessage::Oui;
}

// The records of one genre of the selection, in a sorted list.
void ListeDuGenre(const std::vector<RessourceSelectionnee>& ressources, uint8_t genre, TListeCardinaux& liste)
{
    // The selection may hold other genres and, in principle, the same record through two rows. The
    // insertion keeps one copy of each, so a batch editor handles a record once.
    for (const RessourceSelectionnee& r : ressources)
        if (r.Genre == genre)
            AjouterDansListeTrieeSansDoublon(r.Ressource, liste);
}

void TrierSiColonne(uint8_t genreAffichage, int32_t colonne)
{
    if (TSelectionRessources* s = CrochetsDeAffRessource().Selection)
        s->TrierSiColonneTriee(genreAffichage, colonne);
}

void Actualiser()
{
    if (TSelectionRessources* s = CrochetsDeAffRessource().Selection)
        s->Actualiser();
}

using ListeTemporaire = TListeCardinauxTemporaire;

// The window's OK (the default, result 1) and Cancel (result 2) buttons, each closing it with its result.
void BoutonsValiderAnnuler(QDialog* fiche, QWidget* zone, const char* cleValider, const char* cleAnnuler,
                           TQxbsSkinButton*& valider, TQxbsSkinButton*& annuler)
{
    // Only Cancel gets its OnClick here. Each window sets the one of OK itself afterwards, because
    // the room window has to store its value before it closes. The button pointers are returned
    // through the reference parameters, so the window's members are filled by this call.
    valider = BoutonModal(zone, cleValider, "BtnValider", 1, 75, 25);
    DonnerRoleDialogue(*valider, TBoutonDialogue::OK);
    annuler = BoutonModal(zone, cleAnnuler, "BtnAnnuler", 2, 75, 25);
    DonnerRoleDialogue(*annuler, TBoutonDialogue::Annuler);
    annuler->OnClick = [fiche](QObject*) { fiche->done(2); };
}

// Where a control starts once centred on the reference along one axis (on its parent's contents without a
// reference); the integer division truncates toward zero, as the rule wants.
int32_t DebutCentre(const QWidget* controle, const QWidget* reference, bool vertical)
{
    // Without a reference and without a parent both values stay 0, and the control is centred
    // around 0.
    int32_t debut = 0, longueur = 0;
    if (reference) {
        debut = vertical ? reference->y() : reference->x();
        longueur = vertical ? reference->height() : reference->width();
    } else if (const QWidget* parent = controle->parentWidget()) {
        longueur = vertical ? parent->contentsRect().height() : parent->contentsRect().width();
    }
    // The reference must share the control's parent, as its position is used as it stands. A
    // control of 55 in a parent of 212 starts at (212 - 55) / 2 = 78; one of 55 on a length of 50
    // starts at -5 / 2 = -2, slightly outside.
    return debut + (longueur - (vertical ? controle->height() : controle->width())) / 2;
}

// Reads the selection of the teacher list itself, whichever display is current. The numbers are
// copied, so a caller can loop over them even if an edit changes the selection list meanwhile.
std::vector<uint32_t> ProfesseursSelectionnes()
{
    const TListeCardinaux& l = InfosGenre(GenreAffichage::Professeurs).Selection;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The substitution subjects of a teacher removed.
void EnleverMatieresRemplacant(uint32_t professeur)
{
    // The relations are first gathered and only then deleted in one go, so the walk over the table
    // never runs on records being removed under it.
    ListeTemporaire relations;
    ParcourirMatieresDuRemplacant(professeur, [&] { return AjouterRelationRemplacantMatiereCouranteALaListe(relations.L); });
    if (relations.L.Nombre > 0)
        SupprimerRelationsRemplacantMatiere(relations.L);
}

} // namespace fenetres_enregistrements

namespace fe = fenetres_enregistrements;

// ---- Placement -------------------------------------------------------------------------------------------

void PlacerSousControle(QWidget* controle, const QWidget* reference, int32_t decalage)
{
    // Only y changes. The new top is the bottom of the reference plus the gap, so the reference
    // must already have its final position and height: a label at 6 of height 30 with a gap of 12
    // gives 48. A null control is ignored.
    if (controle)
        controle->move(controle->x(), decalage + (reference ? fe::Haut(reference) + fe::Hauteur(reference) : 0));
}

void PlacerADroiteDeControle(QWidget* controle, const QWidget* reference, int32_t decalage)
{
    // The horizontal counterpart: the right edge of the reference plus the gap, with y kept. Here
    // the width of the reference must be final.
    if (controle)
        controle->move(decalage + (reference ? fe::Gauche(reference) + fe::Largeur(reference) : 0), controle->y());
}

void AlignerGaucheSurControle(QWidget* controle, const QWidget* reference, int32_t decalage)
{
    // Compares left edges only, so the widths play no part; a negative gap moves the control to
    // the left of the reference.
    if (controle)
        controle->move(decalage + fe::Gauche(reference), controle->y());
}

void AlignerHautSurControle(QWidget* controle, const QWidget* reference, int32_t decalage)
{
    if (controle)
        controle->move(controle->x(), decalage + fe::Haut(reference));
}

void CentrerVerticalementSurControle(QWidget* controle, const QWidget* reference)
{
    // The control's own height enters the result, so it must be resized before this call, not
    // after.
    if (controle != nullptr)
        controle->move(controle->x(), fe::DebutCentre(controle, reference, true));
}

void CentrerHorizontalementSurControle(QWidget* controle, const QWidget* reference)
{
    if (controle != nullptr)
        controle->move(fe::DebutCentre(controle, reference, false), controle->y());
}

// ---- Information or abbreviation ---------------------------------------------------------------------------

TFicheSaisieRenseignement::TFicheSaisieRenseignement(uint8_t mode)
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(),
                          TexteTraduit(mode == ModeRenseignement::Abreviation ? "FicSaisieRenseignementAbreviation"
                                                                              : "FicSaisieRenseignementInfoLibre")),
      FMode(mode)
{
    setObjectName(QStringLiteral("FicheSaisieRenseignement"));
    QWidget* zone = ZoneClient();
    PanelFond = PanneauNomme(zone, QStringLiteral("PanelFond"));
    Label1 = new TQxLabel(PanelFond);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->SetWordWrap(true);
    EditRenseignement = new TQxbsSkinEdit(PanelFond);
    EditRenseignement->setObjectName(QStringLiteral("EditRenseignement"));
    // Needed for eventFilter to see the keys of the edit before the edit does.
    EditRenseignement->installEventFilter(this);
    fe::BoutonsValiderAnnuler(this, zone, "FicSaisieRenseignementValider", "FicSaisieRenseignementAnnuler",
                              BtnValider, BtnAnnuler);
    BtnValider->OnClick = [this](QObject*) { done(1); };
    // Laid out once here so that the window has its size before it is shown; showEvent does it
    // again.
    FormShow();
}

void TFicheSaisieRenseignement::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    // Run at each showing, which also empties the text left by an earlier one. The focus comes
    // last, once the window is visible and the edit is in place.
    FormShow();
    EditRenseignement->setFocus();
}

// Return or Enter in the edit only moves the focus to OK. Returning true stops the key there;
// otherwise the dialog could take it as a press on its default button and close at once.
bool TFicheSaisieRenseignement::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == EditRenseignement && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            BtnValider->setFocus();
            return true;
        }
    }
    return TQxSkinFormArrondie::eventFilter(objet, evenement);
}

// The layout runs from top to bottom, each step reading the geometry set by the one before: label,
// edit, panel, buttons, then the client height. For an abbreviation the edit lands at 6 + 30 + 12
// = 48, the panel gets a height of 48 + 21 + 4 = 73 and OK goes to 4 + 73 + 4 = 81. Moving a step
// up would make it read stale sizes.
void TFicheSaisieRenseignement::FormShow()
{
    const bool abreviation = FMode == ModeRenseignement::Abreviation;
    const int32_t largeur = abreviation ? 220 : 310;
    SetClientWidth(largeur);
    Label1->SetCaption(TexteTraduit(abreviation ? "FicSaisieRenseignementSaisissezAbreviation"
                                                : "FicSaisieRenseignementSaisissezInfo"));
    // The length is limited while typing, 5 characters for an abbreviation and 40 for an
    // information; FormClose does not check it again.
    EditRenseignement->setMaxLength(abreviation ? 5 : 40);
    EditRenseignement->clear();
    // The height of 0 is provisional: the panel is closed under the edit below. Its width must be
    // right already, as the label and the centring depend on it.
    PanelFond->setGeometry(4, 4, largeur - 8, 0);
    Label1->setGeometry(6, 6, PanelFond->width() - 12, 30);
    EditRenseignement->resize(abreviation ? 55 : 285, 21);
    // Comes after the resize, since centring reads the width of the edit.
    CentrerHorizontalementSurControle(EditRenseignement, nullptr);
    PlacerSousControle(EditRenseignement, Label1, 12);
    PanelFond->resize(PanelFond->width(), EditRenseignement->y() + EditRenseignement->height() + 4);
    BtnValider->move(largeur - 4 - BtnValider->width(), 0);
    PlacerSousControle(BtnValider, PanelFond, 4);
    // Placed from OK's final position, so both lines above must have run.
    BtnAnnuler->move(BtnValider->x() - 4 - BtnAnnuler->width(), BtnValider->y());
    SetClientHeight(BtnValider->y() + BtnValider->height() + 4);
}

void TFicheSaisieRenseignement::FormClose(int32_t resultat)
{
    // Any result but OK leaves the records alone and, unlike the end of this method, does not
    // refresh the display.
    if (resultat != 1 || ModeConsultation())
        return;
    const bool abreviation = FMode == ModeRenseignement::Abreviation;
    // The count is of rows, not of records that the mode can change. A refusal gives up the entry:
    // the window is already closed and is not opened again.
    if (fe::NombreLignesSelectionnees() >= 2 &&
        !fe::Confirmer(abreviation ? "FicSaisieRenseignementConfirmerModifAbbreviation"
                                   : "FicSaisieRenseignementConfirmerModifInfoLibre"))
        return;
    // An empty text is not refused; it goes to the editors like any other and so replaces the old
    // value.
    const std::string texte = EditRenseignement->text().toStdString();
    const std::vector<fe::RessourceSelectionnee> ressources = fe::RessourcesSelectionnees();
    fe::ListeTemporaire professeurs;
    fe::ListeDuGenre(ressources, GenreRessource::Professeur, professeurs.L);
    // An abbreviation goes to teachers only; selected classes and rooms are skipped without a
    // message. The information text is given to all three genres.
    if (abreviation) {
        if (professeurs.L.Nombre > 0)
            ModifierAbreviationTableauProfesseurs(professeurs.L, texte);
        fe::TrierSiColonne(GenreAffichage::Professeurs, fe::ColonneAbreviationProfesseurs);
    } else {
        if (professeurs.L.Nombre > 0)
            ModifierInfosTableauProfesseurs(professeurs.L, texte);
        void* classes = cadre::Handle(TableClasse);
        void* salles = cadre::Handle(TableSalle);
        // Teachers went through a batch editor, but those of classes and rooms work on the current
        // record. The record must be made current just before, and is skipped when that fails, or
        // the text would land on another one.
        for (const fe::RessourceSelectionnee& r : ressources) {
            if (r.Genre == GenreRessource::Classe && RendreCourantDe(classes, r.Ressource))
                ModifierInfosClasseCourante(texte);
            else if (r.Genre == GenreRessource::Salle && RendreCourantDe(salles, r.Ressource))
                ModifierInfosSalleCourante(texte);
        }
        // The three lists are all handled because one selection can mix genres, whichever list is
        // displayed.
        fe::TrierSiColonne(GenreAffichage::Professeurs, fe::ColonneInfosProfesseurs);
        fe::TrierSiColonne(GenreAffichage::Classes, fe::ColonneInfosClasses);
        fe::TrierSiColonne(GenreAffichage::Salles, fe::ColonneInfosSalles);
    }
    fe::Actualiser();
}

void SaisirRenseignement(uint8_t mode)
{
    // The window object outlives its modal run, so FormClose can still read the mode and the text
    // from the edit.
    auto fiche = CreerFicheHabillee<TFicheSaisieRenseignement>(mode);
    fiche->FormClose(fiche->AfficherModal());
}

// ---- Rooms ---------------------------------------------------------------------------------------------------

TFicheSaisieSalle::TFicheSaisieSalle(bool capacite)
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), TexteTraduit("FicSalleModifierLaSelection")),
      FCapacite(capacite)
{
    setObjectName(QStringLiteral("FicheSaisieSalle"));
    SetClientWidth(200);
    QWidget* zone = ZoneClient();
    LabelSaisie = new TQxLabel(zone);
    LabelSaisie->setObjectName(QStringLiteral("LabelSaisie"));
    LabelSaisie->SetAutoSize(true);
    Saisie = new TQxbsSkinSpinEdit(zone);
    Saisie->setObjectName(QStringLiteral("Saisie"));
    // A capacity may be 0, but a room record stands for at least one room, so the number starts at
    // 1 and stops at NombreMaxOccurencesSalle.
    Saisie->setRange(capacite ? 0 : 1, capacite ? 99999 : int(NombreMaxOccurencesSalle));
    Saisie->setGeometry(60, 34, 80, 21);
    fe::BoutonsValiderAnnuler(this, zone, "FicSalleValider", "FicSalleAnnuler", BtnValider, BtnAnnuler);
    BtnAnnuler->move(20, 66);
    BtnValider->move(105, 66);
    SetClientHeight(98);
    // The value is stored while the window is still open, and done comes last. BtnValiderClick may
    // return without writing, and the window closes all the same.
    BtnValider->OnClick = [this](QObject*) {
        BtnValiderClick();
        done(1);
    };
    FormShow();
}

void TFicheSaisieSalle::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    FormShow();
    Saisie->setFocus();
}

void TFicheSaisieSalle::FormShow()
{
    LabelSaisie->SetCaption(TexteTraduit(FCapacite ? "FicSalleSaisieCapacite" : "FicSalleSaisieNbSalle"));
    LabelSaisie->move(0, 8);
    // The label sizes itself to its caption, so it is centred only after the caption is set.
    CentrerHorizontalementSurControle(LabelSaisie, nullptr);
    // The first selected room alone gives the starting value. With rooms of 20 and 30 seats in
    // that order the window proposes 20, and OK gives 20 to both. Without a selected room the box
    // keeps the value it had.
    for (const fe::RessourceSelectionnee& r : fe::RessourcesSelectionnees())
        if (r.Genre == GenreRessource::Salle) {
            Saisie->setValue(FCapacite ? CapaciteSalle(r.Ressource) : int(NombreDOccurencesSalle(r.Ressource)));
            break;
        }
}

void TFicheSaisieSalle::BtnValiderClick()
{
    if (ModeConsultation())
        return;
    fe::ListeTemporaire salles;
    fe::ListeDuGenre(fe::RessourcesSelectionnees(), GenreRessource::Salle, salles.L);
    if (salles.L.Nombre == 0)
        return;
    // The number is held at 1 or more before the conversion to unsigned, so a negative value could
    // not turn into a huge count. The capacity needs no such step here, as the box does not go
    // below 0.
    if (FCapacite)
        ModifierCapaciteSalles(salles.L, Saisie->value());
    else
        ModifierNombreSalles(salles.L, uint32_t(std::max(Saisie->value(), 1)));
}

// The display is refreshed after Cancel too, as the result of the window is not looked at.
void SaisirSallesSelection(bool capacite)
{
    auto fiche = CreerFicheHabillee<TFicheSaisieSalle>(capacite);
    fiche->AfficherModal();
    fe::Actualiser();
}

// ---- Substitute status ---------------------------------------------------------------------------------------

bool& AffecterMatieresEnseignees()
{
    // A function-local static, so the window and its callers share one value for the life of the
    // program. ActualiserInterface puts it back to true each time it redraws the state; a choice
    // of removal lasts until then.
    static bool affecter = true;
    return affecter;
}

TFicheStatutRemplacant::TFicheStatutRemplacant()
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), TexteTraduit("FicheStatutRemplacantTitreFiche"))
{
    setObjectName(QStringLiteral("FicheStatutRemplacant"));
    SetClientWidth(420);
    QWidget* zone = ZoneClient();
    const std::vector<uint32_t> professeurs = fe::ProfesseursSelectionnes();
    CheckBoxRemplacant = new TQxSkinCheckBox(zone);
    CheckBoxRemplacant->setObjectName(QStringLiteral("CheckBoxRemplacant"));
    CheckBoxRemplacant->SetCaption(TexteTraduit(professeurs.size() > 1 ? "FicheStatutRemplacantRemplacants"
                                                                       : "FicheStatutRemplacantRemplacant"));
    // The third, grey state stands for a selection where some teachers are substitutes and others
    // are not.
    CheckBoxRemplacant->SetAllowGrayed(true);
    CheckBoxRemplacant->setGeometry(10, 8, 400, 17);
    GroupBoxMatiere = new TQxSkinGroupBox(zone);
    GroupBoxMatiere->setObjectName(QStringLiteral("GroupBoxMatiere"));
    GroupBoxMatiere->SetCaption(TexteTraduit("FicheStatutRemplacanttitreGroupBox"));
    GroupBoxMatiere->setGeometry(10, 32, 400, 70);
    RdBtnAffecter = new TQxSkinRadioButton(GroupBoxMatiere);
    RdBtnAffecter->setObjectName(QStringLiteral("RdBtnAffecter"));
    RdBtnAffecter->SetCaption(TexteTraduit("FicheStatutRemplacantAffecter"));
    RdBtnAffecter->setGeometry(10, 20, 380, 17);
    RdBtnEnlever = new TQxSkinRadioButton(GroupBoxMatiere);
    RdBtnEnlever->setObjectName(QStringLiteral("RdBtnEnlever"));
    RdBtnEnlever->SetCaption(TexteTraduit("FicheStatutRemplacantEnlever"));
    RdBtnEnlever->setGeometry(10, 42, 380, 17);
    fe::BoutonsValiderAnnuler(this, zone, "FicheStatutRemplacantValider", "FicheStatutRemplacantAnnuler",
                              BtnValider, BtnAnnuler);
    BtnValider->move(335, 110);
    BtnAnnuler->move(255, 110);
    SetClientHeight(142);

    // The controls notify every change, ours included: only the user's clicks run the handlers.
    CheckBoxRemplacant->OnClick = [this](QObject*) {
        if (!FMiseAJour)
            CheckBoxRemplacantMouseUp();
    };
    RdBtnAffecter->OnClick = [this](QObject*) {
        if (!FMiseAJour)
            RdBtnAffecterMouseUp();
    };
    RdBtnEnlever->OnClick = [this](QObject*) {
        if (!FMiseAJour)
            RdBtnEnleverMouseUp();
    };
    BtnValider->OnClick = [this](QObject*) { done(1); };

    // The loop sorts the selection into all, none or mixed. With three teachers of whom one is a
    // substitute, both flags end false, which is the mixed state. An empty selection starts with
    // tous false and so counts as none.
    bool tous = !professeurs.empty(), aucun = true;
    for (uint32_t p : professeurs) {
        const bool remplacant = RemplacantPotentielProfesseur(p);
        tous = tous && remplacant;
        aucun = aucun && !remplacant;
    }
    FTous = tous;
    FAucun = !tous && aucun;
    FormShow();
}

void TFicheStatutRemplacant::showEvent(QShowEvent* evenement) { TQxSkinFormArrondie::showEvent(evenement); }

void TFicheStatutRemplacant::FormShow()
{
    // Opened on teachers none of whom is a substitute: proposed as all substitutes.
    if (FAucun)
        FTous = true;
    ActualiserInterface();
}

void TFicheStatutRemplacant::ActualiserInterface()
{
    // The earlier value is kept and put back at the end instead of a plain false, so a call made
    // while updates are already blocked does not unblock them too soon. Without the flag, the
    // changes below would run the click handlers, which call this method again.
    const bool avant = FMiseAJour;
    FMiseAJour = true;
    bool& affecter = AffecterMatieresEnseignees();
    // FTous is tested before FAucun and wins when both are set; this order matters, as FormShow
    // sets FTous without clearing FAucun.
    if (FTous) {
        CheckBoxRemplacant->SetState(TCheckBoxState::cbChecked);
        GroupBoxMatiere->SetEnabled(true);
        affecter = true;
        RdBtnAffecter->SetChecked(true);
        RdBtnEnlever->SetChecked(false);
    } else if (FAucun) {
        CheckBoxRemplacant->SetState(TCheckBoxState::cbUnchecked);
        RdBtnEnlever->SetChecked(false);
        GroupBoxMatiere->SetEnabled(false);
        affecter = true;
    } else {
        // Mixed: the group stays enabled, since the choice about subjects still applies to the
        // teachers who are already substitutes.
        CheckBoxRemplacant->SetState(TCheckBoxState::cbGrayed);
        affecter = true;
        RdBtnAffecter->SetChecked(true);
        RdBtnEnlever->SetChecked(false);
        GroupBoxMatiere->SetEnabled(true);
    }
    FMiseAJour = avant;
}

// The next state is worked out from the two flags, not from the box. Whatever state the control
// took by itself on the click is then overwritten by ActualiserInterface.
void TFicheStatutRemplacant::CheckBoxRemplacantMouseUp()
{
    if (FTous) {
        FTous = false;
        FAucun = true;
    } else if (FAucun) {
        // Both flags are now false, which is how the mixed state is held.
        FAucun = false;
    } else {
        FTous = true;
    }
    ActualiserInterface();
}

void TFicheStatutRemplacant::RdBtnAffecterMouseUp() { ChoisirAffectation(true); }

void TFicheStatutRemplacant::RdBtnEnleverMouseUp() { ChoisirAffectation(false); }

void TFicheStatutRemplacant::ChoisirAffectation(bool affecter)
{
    AffecterMatieresEnseignees() = affecter;
    // Ticking the buttons notifies their handlers, which lead back here; the flag stops that. Both
    // buttons are set explicitly, so the pair stays exclusive.
    FMiseAJour = true;
    (affecter ? RdBtnAffecter : RdBtnEnlever)->SetChecked(true);
    (affecter ? RdBtnEnlever : RdBtnAffecter)->SetChecked(false);
    FMiseAJour = false;
}

void TFicheStatutRemplacant::FormClose(int32_t resultat)
{
    // The selection is not passed on: ModifierStatutRemplacantProfesseurs reads it again from the
    // teacher list.
    if (resultat == 1)
        ModifierStatutRemplacantProfesseurs(FTous, FAucun, AffecterMatieresEnseignees());
}

bool ModifierStatutRemplacantProfesseurs(bool tous, bool aucun, bool affecter)
{
    const std::vector<uint32_t> professeurs = fe::ProfesseursSelectionnes();
    void* table = cadre::Handle(TableProfesseur);
    // These tests come before the question, so the user is not asked to confirm an edit that
    // cannot take place.
    if (professeurs.empty() || table == nullptr || ModeConsultation())
        return false;
    if (professeurs.size() >= 2 && !fe::Confirmer("WinRessoConfirmerModifStatutRemplacant"))
        return false;
    // The loop below makes one teacher after another current in this table, so the guard on its
    // position is set up before it and lasts until the function returns.
    XiPositionGuard garde(table);
    // With neither flag set, a teacher who is not a substitute is passed over entirely and keeps
    // his subjects, while one who is goes on to the subject steps with the flag unchanged.
    for (uint32_t p : professeurs) {
        if (tous)
            ModifierRemplacantPotentielProfesseur(p, true);
        else if (aucun)
            ModifierRemplacantPotentielProfesseur(p, false);
        else if (!RemplacantPotentielProfesseur(p))
            continue;
        // The old subjects go first in every remaining case; done after the assignment, this would
        // delete the subjects just given.
        fe::EnleverMatieresRemplacant(p);
        // The assignment takes no teacher: it works on the current record, which is why the
        // teacher is made current in the same condition and skipped if that fails.
        if (!aucun && affecter && RendreCourantDe(table, p))
            AffecterMatieresEnseigneesAuRemplacantCourant();
    }
    // Reached even when each teacher was passed over in the loop, so the base is then marked as
    // modified as well.
    MarquerBaseModifiee();
    fe::Actualiser();
    return true;
}

void AfficherStatutRemplacant()
{
    // The window builds its captions and state from the selected teachers, so it is not opened
    // without one.
    if (fe::ProfesseursSelectionnes().empty())
        return;
    auto fiche = CreerFicheHabillee<TFicheStatutRemplacant>();
    fiche->FormClose(fiche->AfficherModal());
}

void InscrireFenetresEnregistrements(const TFenetresEnregistrementsShell& r)
{
    VOK_UNITE_INSCRITE();
    // The first four members of the shell are references to the menu's own functions, so these
    // assignments reach the menu even though the shell is received as const.
    r.AffecterRenseignement = [] { SaisirRenseignement(ModeRenseignement::InfoLibre); };
    r.AffecterAbreviation = [] { SaisirRenseignement(ModeRenseignement::Abreviation); };
    r.SaisirSalles = SaisirSallesSelection;
    r.ModifierStatutRemplacant = AfficherStatutRemplacant;
    // This member is a function to call, not a slot to fill: it receives the column editor and
    // passes it on. It may be empty, and calling an empty std::function would throw.
    if (r.ModifierFicheService)
        r.ModifierFicheService(ModifierColonneVSProfesseurs);
    InscrireFicAffChangementClasse();
}
