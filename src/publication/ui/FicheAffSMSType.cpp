/*
 * Lists the SMS templates under their kind headings and edits the text of the selected one beside
 * the list. TPartieModelesSMS holds the table of templates and wires a list to it for selecting,
 * creating and renaming; TPanneauEditionSMS shows one template's text, with its counter and the
 * buttons that insert name fields. TFicheAffSMSType joins the two: Entrer fills the filter and
 * builds the columns, then Rafraichir loads or filters the table, shows the rows, updates the
 * editor and lays everything out. The shared state is ModeleCourant, where 0 means no template; it
 * has to be read from the selection before the rows are made again. A typed text is stored when
 * the editor loses the focus, not at each key.
 */
#include "publication/ui/FicheAffSMSType.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/FicSelec.h"
#include "publication/WinCourrierRubriquesVOK.h"
#include "publication/WinEnvoiSMS.h"
#include "publication/WinSMSType.h"
#include "publication/ui/FrameRichTextLettre.h"

#include <QtCore/QEvent>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fiche_aff_sms_type {
namespace {

// Widths in pixels. The first three are list columns; LargeurEdition is what Disposer keeps free
// to the right of the list.
constexpr int32_t LargeurLibelle = 200, LargeurGenre = 140, LargeurDefaut = 60, LargeurEdition = 330;

// Turns a grid row into a 1-based position in the table. With 2 fixed rows, grid row 2 gives 1;
// the creation row gives 0 and the title row -1, which is why callers clamp the result to 0 before
// making it unsigned.
int32_t LigneDonnees(const TVokStringList* liste, int32_t ligne) { return ligne - liste->FixedRows() + 1; }

// The field of the kind's name in its catalogue: the teacher's or guardian's civility and name, the student's
// first name and name.
const char* CleNom(uint8_t genre)
{
    // The order follows the kind numbers: 0 teacher, 1 guardian, 2 student.
    static constexpr const char* cles[] = {"RubriqueCourrierVOKBaliseCivNomProf", "RubriqueCourrierVOKBaliseCivNomResp",
                                           "RubriqueCourrierVOKBalisePrenomNomEle"};
    // A number above 2 falls back to the student's entry, so the index stays inside the table.
    return cles[std::min<uint8_t>(genre, 2)];
}

const char* CleBoutonNom(uint8_t genre)
{
    static constexpr const char* cles[] = {"FicAffSMSTypeAjoutNomProf", "FicAffSMSTypeAjoutNomResp",
                                           "FicAffSMSTypeAjoutNomEleve"};
    return cles[std::min<uint8_t>(genre, 2)];
}

// Asks for the kind of a new template; handed to CreerModele as its callback. `genres` is a bit
// mask, bit g offering kind g. With 5 (bits 0 and 2) two lines are shown, and choosing the second,
// index 1, returns choix[1], kind 2.
std::optional<uint8_t> ChoisirGenre(uint8_t genres)
{
    std::vector<std::string> lignes;
    // Filled in step with `lignes`: the line index is not the kind as soon as one kind is left
    // out.
    std::vector<uint8_t> choix;
    for (uint8_t g = 0; g <= 2; ++g)
        if ((genres >> g & 1) != 0) {
            lignes.push_back(TitreLongGenreDestinataire(g));
            choix.push_back(g);
        }
    const int32_t choisie = ChoisirLigneDeModele(lignes);
    if (choisie < 0)
        return std::nullopt;
    return choix[size_t(choisie)];
}

// The creation row exists only when PreparerListeDeModeles fixed two rows; with a single fixed
// row, grid row 1 is already the first template row.
bool EstLigneCreation(const TVokStringList* liste, int32_t ligne)
{
    return liste->FixedRows() == 2 && ligne == 1;
}

// A cell of the list: 0 the label, 1 the long kind title, 2 the default mark; a heading over the whole row.
void DessinerCellule(const TTableAffSMSType& modeles, TVokStringList* liste, int32_t colonne, int32_t ligne,
                     QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    const TAffSMSType* a = modeles.ArticleALaPosition(uint32_t(std::max(0, LigneDonnees(liste, ligne))));
    // Rows without an article, or whose article is filtered out, are left blank.
    if (p == nullptr || a == nullptr || !a->EstExtrait)
        return;
    if (a->LigneCumul()) {
        // On a selected row no background is passed, so the fill does not cover what is already
        // painted there.
        DessinerEnteteDeGenre(*p, liste, rect, QString::fromStdString(TitreGenreSMS(uint8_t(a->_GenreDestinataire))),
                              (etat & gdSelected) != 0 ? std::optional<QColor>() : QColor(0xE4, 0xEC, 0xF7));
        return;
    }
    if (colonne == 0)
        EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(a->Libelle), DT_LEFT | DT_SINGLELINE);
    else if (colonne == 1)
        EcrireTexteCellule(*p, rect, 3, 2,
                           QString::fromStdString(TitreLongGenreDestinataire(uint8_t(a->_GenreDestinataire))),
                           DT_LEFT | DT_SINGLELINE);
    else if (EstDefautSMSType(a->NumeroArticle))
        DessinerMarqueDefaut(*p, rect);
}

} // namespace
} // namespace fiche_aff_sms_type
namespace fast = fiche_aff_sms_type;

TPartieModelesSMS::TPartieModelesSMS()
{
    // One catalogue of fields per kind, stored at the kind's own number; InsererNom indexes the
    // array with it.
    for (uint8_t g = 0; g <= 2; ++g) {
        FRubriques[g] = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
        FRubriques[g]->PreparerPour(g, CategorieCourrier::Divers, ModeCourrier::SMS);
    }
}

TPartieModelesSMS::~TPartieModelesSMS() = default;

// Gives the template number behind a grid row, or 0 when the row has none to act on. The list's
// request callbacks treat 0 as a refusal.
uint32_t TPartieModelesSMS::ModeleDeLigne(const TQxSkinListe& liste, int32_t ligne) const
{
    const TAffSMSType* l = Modeles.ArticleALaPosition(uint32_t(std::max(0, fast::LigneDonnees(liste.Liste(), ligne))));
    return l != nullptr && l->EstExtrait ? l->NumeroArticle : 0;
}

void TPartieModelesSMS::PreparerListe(TQxSkinListe& liste) const
{
    PreparerListeDeModeles(liste, "FicAffSMSTypeNouveauCourt", "FicAffSMSTypeNouveauLong");
}

// Sets up rows and options for a list of templates and empties its columns, so it must run before
// any column is added. In consultation mode only the title row is fixed and no option is on;
// otherwise a creation row is fixed below it.
void PreparerListeDeModeles(TQxSkinListe& liste, const char* cleCourt, const char* cleLong)
{
    TVokStringList& l = *liste.Liste();
    const bool consultation = cadre::ModeConsultation();
    l.SetVokOptions(consultation ? 0 : AvecCreation | AvecSuppression | AvecModification);
    l.SetDefaultRowHeight(19);
    // Raised before the fixed rows are set, so that at least one ordinary row remains beyond them:
    // 2 rows for 1 fixed, 3 for 2.
    l.SetRowCount(std::max(l.RowCount(), consultation ? 2 : 3));
    l.SetFixedRows(consultation ? 1 : 2);
    l.LibelleCreationCourt = consultation ? std::string() : TraduireCle(cleCourt);
    l.LibelleCreationLong = consultation ? std::string() : TraduireCle(cleLong);
    // The display prepares its list at each entry; without this the columns would be added a
    // second time.
    liste.SupprimerColonnes();
}

// Paints a heading that runs across the columns. The rectangle is widened to the whole list, then
// clipped to the current cell, so each cell paints its slice of the same title at the same place.
void DessinerEnteteDeGenre(QPainter& p, TVokStringList* liste, const QRect& rect, const QString& titre,
                           std::optional<QColor> fond)
{
    QRect ligne = rect;
    ligne.setLeft(0);
    ligne.setRight(liste->width());
    p.save();
    // Each column draws its own part of the row.
    p.setClipRect(rect);
    // No colour means that the existing background is kept.
    if (fond)
        p.fillRect(ligne, *fond);
    QFont police = p.font();
    police.setBold(true);
    p.setFont(police);
    EcrireTexteCellule(p, ligne, 3, 2, titre, DT_LEFT | DT_SINGLELINE);
    p.restore();
}

// Returns the 0-based index of the chosen line, or -1 when the choice is abandoned or the index
// falls outside `lignes`; callers can index with any non-negative result.
int32_t ChoisirLigneDeModele(const std::vector<std::string>& lignes)
{
    int32_t choisie = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle("FicAffLettreTypeCategorie"), TraduireCle("FicAffSMSTypeAnnuler"),
                                    lignes, choisie) != 1 ||
        choisie < 0 || choisie >= int32_t(lignes.size()))
        return -1;
    return choisie;
}

void DessinerMarqueDefaut(QPainter& p, const QRect& rect)
{
    // Loaded at the first mark drawn, then shared by all later ones.
    static const QImage coche = ImageRessource("CocheVerte");
    p.drawImage(rect.center() - QPoint(coche.width() / 2, coche.height() / 2), coche);
}

// Adds the label column and sets the list's rules on selection, editing, creation and deletion.
// The callbacks keep `this` and the address of the list, so both must stay in place as long as the
// list can call them. `rafraichir` is run after a label has been accepted.
void TPartieModelesSMS::AjouterColonneLibelle(TQxSkinListe& liste, int32_t largeur, std::function<void()> rafraichir)
{
    FRafraichir = std::move(rafraichir);
    TQxSkinListe* cible = &liste;
    liste.SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    liste.SurAvancer = liste.SurAccederAuPremier;
    // The creation row and blank rows give number 0 and cannot be selected.
    liste.SurRequeteSelection = [this, cible](QObject*, TListCoord c) { return ModeleDeLigne(*cible, c.Y) != 0; };
    liste.SurRequeteModification = [this, cible](QObject*, TListCoord c) {
        return !cadre::ModeConsultation() && ModeleDeLigne(*cible, c.Y) != 0;
    };
    liste.SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    // Deleting obeys the same rule as editing: outside consultation mode, and on a row that has a
    // template.
    liste.SurRequeteSuppression = liste.SurRequeteModification;
    liste.SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) { return InfoFantome(); };
    liste.AjouterColonne(
        "LibelleSMSType", largeur,
        [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitreFixeFicheListe(l, "WinAffSMSTypeLibelle", rect);
        },
        [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            if (QPainter* p = l->Canvas(); p != nullptr && !cadre::ModeConsultation())
                EcrireLibelleCreation(*p, rect, 3, TexteTraduit("FicAffSMSTypeNouveauLong"));
        },
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            fast::DessinerCellule(Modeles, l, 0, ligne, rect, etat);
        },
        [this, cible](TVokStringList* l, int32_t colonne, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            // Set before the early returns, so that each way out of this callback leaves it false.
            continuer = false;
            if (cadre::ModeConsultation())
                return;
            const bool creation = fast::EstLigneCreation(l, ligne);
            const uint32_t modele = creation ? 0 : ModeleDeLigne(*cible, ligne);
            if (!creation && modele == 0)
                return;
            // A new template starts from an empty label, an existing one from its stored label.
            std::string texte = creation ? std::string() : LibelleSMSType(modele);
            TypeToucheDeValidation finale{};
            if (SaisirTexteDansListe(l, TypeDonnee::Texte, colonne, ligne, int32_t(LongueurLibelleSMSType), true, false,
                                     ToucheValidationRetour, finale, texte))
                ValiderLibelle(*cible, ligne, texte);
        },
        "");
}

// Creates a template from the creation row, or renames the one on `ligne`. The mode and the row
// are checked here as well, because the display's own ValiderLibelle comes here without passing
// through the cell editor. Returns true only when the table accepted the change.
bool TPartieModelesSMS::ValiderLibelle(const TQxSkinListe& liste, int32_t ligne, const std::string& texte)
{
    const bool creation = fast::EstLigneCreation(liste.Liste(), ligne);
    if (cadre::ModeConsultation() || (!creation && ModeleDeLigne(liste, ligne) == 0))
        return false;
    const bool fait = creation ? Modeles.CreerModele(texte, fast::ChoisirGenre)
                               : Modeles.RenommerModele(ModeleDeLigne(liste, ligne), texte);
    if (fait && FRafraichir)
        FRafraichir();
    return fait;
}

// Takes the current template from the first selected row, or 0 when nothing is selected.
// LigneSelectionnee counts data rows from 1 while ModeleDeLigne expects a grid row: with 2 fixed
// rows, data row 1 becomes 1 + 2 - 1 = 2, which LigneDonnees turns back into position 1.
void TPartieModelesSMS::LireModeleCourant(const TQxSkinListe& liste)
{
    Modeles.ModeleCourant = liste.NombreLignesSelectionnees() > 0
                                ? ModeleDeLigne(liste, int32_t(liste.LigneSelectionnee(1)) + liste.Liste()->FixedRows() - 1)
                                : 0;
}

// Makes the rows again from the extracted table and puts the selection back on ModeleCourant. The
// selection is emptied first, so ModeleCourant must already hold the template to keep.
void TPartieModelesSMS::MontrerDans(TQxSkinListe& liste)
{
    liste.ViderSelection();
    liste.InitialiserLignes(int32_t(Modeles.NombreLignesExtraites()), 2, 0);
    liste.LibelleExtraction().SetCaption(
        QStringLiteral(" %1 / %2 ").arg(Modeles.NombreModelesExtraits()).arg(Modeles.NombreModeles()));
    liste.LibelleExtraction().SetVisible(true);
    // Looked up again because filtering or reloading can move a template. Position 0 means it is
    // no longer among the rows, and then the current template is dropped so that the editor does
    // not show one the list lacks.
    const uint32_t position = Modeles.PositionDuModele(Modeles.ModeleCourant);
    if (position == 0)
        Modeles.ModeleCourant = 0;
    else
        liste.SelectionnerLigne(position);
    liste.Liste()->update();
}

// The hint describes the current template, not the row passed by the list; it is empty when there
// is none.
std::string TPartieModelesSMS::InfoFantome() const
{
    const TAffSMSType* l = Modeles.ArticleDuModele(Modeles.ModeleCourant);
    return l == nullptr ? std::string() : l->Libelle + " - " + TitreLongGenreDestinataire(uint8_t(l->_GenreDestinataire));
}

// Inserts the tag of the kind's name field at the cursor, replacing any selected text. Does
// nothing when the catalogue has no such group or field.
void TPartieModelesSMS::InsererNom(QPlainTextEdit& editeur, uint8_t genre) const
{
    genre = std::min<uint8_t>(genre, 2);
    const TRubriques* groupe = FRubriques[genre]->GroupeDeGenre(genre);
    const TRubriqueItem* rubrique = groupe ? groupe->ChercherRubrique(TraduireCle(fast::CleNom(genre))) : nullptr;
    if (rubrique == nullptr)
        return;
    editeur.insertPlainText(QString::fromStdString(rubrique->Balise()));
    // The click may have taken the focus to the button; giving it back lets typing go on, and
    // leaving the editor later raises the focus-out event on which the display stores the text.
    editeur.setFocus();
}

void AfficherCompteurSMS(QLabel& panneau, const QString& texte)
{
    const TCompteurCaracteresSMS c = CompteurCaracteres(texte.toStdString());
    panneau.setText(QString::fromStdString(c.Texte));
    // Black is set explicitly, since the red of a text that was too long would otherwise remain
    // once it is shortened.
    panneau.setStyleSheet(c.TropLong ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

// Sets the two name buttons for a template's kind. The first inserts the recipient's own name; the
// second, always the student's, shows only for a guardian, and not when `sansEleve` is set. For a
// student the first button already does that work.
void PreparerBoutonsNom(TQxbsSkinButton& premier, TQxbsSkinButton& second, uint8_t genre, bool sansEleve)
{
    premier.SetCaption(TexteTraduit(fast::CleBoutonNom(genre)));
    // The kind travels on the button itself and is read back by GenreDuBoutonNom at the click, so
    // the click handlers need no change when another template is shown.
    premier.setProperty("genre", int(genre));
    second.SetCaption(TexteTraduit(fast::CleBoutonNom(GenreDestinataire::Eleve)));
    second.setProperty("genre", int(GenreDestinataire::Eleve));
    second.setVisible(genre == GenreDestinataire::Responsable && !sansEleve);
}

uint8_t GenreDuBoutonNom(const TQxbsSkinButton& bouton)
{
    // A property not yet set reads as 0, and the clamp keeps the result within the three kinds.
    return uint8_t(std::clamp(bouton.property("genre").toInt(), 0, 2));
}

// Keeps a reference to `partie` in the buttons' handlers, so that object must outlive any click on
// this panel.
TPanneauEditionSMS::TPanneauEditionSMS(QWidget* parent, const TPartieModelesSMS& partie) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelSurSelection"));
    PanelTitreEditionSMS = new TQxSkinPanelTitre(this);
    PanelTitreEditionSMS->setObjectName(QStringLiteral("PanelTitreEditionSMS"));
    PanelInfosSMS = new QLabel(this);
    PanelInfosSMS->setObjectName(QStringLiteral("PanelInfosSMS"));
    PanelBalises = new TQxSkinPanel(this);
    PanelBalises->setObjectName(QStringLiteral("PanelBalises"));
    PanelBalises->SetBevelOuter(TBevelCut::bvNone);
    MemoTexte = new TQxSkinMemo(this);
    MemoTexte->setObjectName(QStringLiteral("MemoTexte"));
    // Spelling checked while typing, as in letters; the highlighter belongs to the editor's document.
    new TCorrecteurOrthographe(MemoTexte->document());
    for (TQxbsSkinButton** bouton : {&BtnAjoutNom1, &BtnAjoutNom2}) {
        auto* b = new TQxbsSkinButton(PanelBalises);
        b->setObjectName(bouton == &BtnAjoutNom1 ? QStringLiteral("BtnAjoutNom1") : QStringLiteral("BtnAjoutNom2"));
        b->OnClick = [this, b, &partie](QObject*) { partie.InsererNom(*MemoTexte, GenreDuBoutonNom(*b)); };
        *bouton = b;
    }
    // The text stays readable in consultation mode, but can be neither typed nor changed through
    // the name buttons.
    if (cadre::ModeConsultation()) {
        MemoTexte->setReadOnly(true);
        PanelBalises->hide();
    }
}

// Shows either this panel, filled with the template, or `message` when the number is 0; exactly
// one of the two is made visible.
void TPanneauEditionSMS::Montrer(uint32_t modele, bool sansEleve, QWidget& message)
{
    setVisible(modele != 0);
    message.setVisible(modele == 0);
    if (modele == 0)
        return;
    PanelTitreEditionSMS->SetCaption(
        QString::fromStdString(TraduireCleFormat("FicAffSMSTypeEditionTitre", {LibelleSMSType(modele)})));
    {
        // Loading a text is not typing: the editor's change signal is held back here, which is why
        // the counter is brought up to date by hand below.
        const QSignalBlocker bloque(MemoTexte);
        MemoTexte->setPlainText(QString::fromStdString(TexteSMSType(modele)));
    }
    PreparerBoutonsNom(*BtnAjoutNom1, *BtnAjoutNom2, GenreDestinataireSMSType(modele), sansEleve);
    MettreAJourCompteur();
}

void TPanneauEditionSMS::MettreAJourCompteur() { AfficherCompteurSMS(*PanelInfosSMS, MemoTexte->toPlainText()); }

void TPanneauEditionSMS::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int32_t l = width();
    PanelTitreEditionSMS->setGeometry(0, 0, l, 24);
    PanelInfosSMS->setGeometry(4, 28, l - 8, 20);
    PanelBalises->setGeometry(0, 52, l, 26);
    BtnAjoutNom1->setGeometry(4, 2, 200, 22);
    BtnAjoutNom2->setGeometry(210, 2, 200, 22);
    // The editor takes what is left under the fixed rows, with a margin of 4 at the sides and
    // bottom: a height of 250 leaves 250 - 86 = 164. The bounds at 0 avoid negative sizes in a
    // very small window.
    MemoTexte->setGeometry(4, 82, std::max(0, l - 8), std::max(0, height() - 86));
}

TFicheAffSMSType::TFicheAffSMSType(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheAffSMSType"));
    resize(900, 600);
    PanelSMSType = new TQxSkinPanel(this);
    PanelSMSType->setObjectName(QStringLiteral("PanelSMSType"));
    PanelSMSType->SetBevelOuter(TBevelCut::bvNone);
    FControleHeberge = PanelSMSType;
    PanelListeSMS = new TQxSkinPanel(PanelSMSType);
    PanelListeSMS->setObjectName(QStringLiteral("PanelListeSMS"));
    PanelListeSMS->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreListeSMS = new TQxSkinPanelTitre(PanelListeSMS);
    PanelTitreListeSMS->setObjectName(QStringLiteral("PanelTitreListeSMS"));
    PanelTitreListeSMS->SetCaption(TexteTraduit("FicAffSMSTypeTitre"));
    CBExtraction = new TQxbsSkinComboBox(PanelListeSMS);
    CBExtraction->setObjectName(QStringLiteral("CBExtraction"));
    CBExtraction->setEditable(false);
    connect(CBExtraction, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CBExtractionChange(); });
    ListeSMSType = new TQxSkinListe(PanelListeSMS);
    ListeSMSType->setObjectName(QStringLiteral("ListeSMSType"));

    PanelEditionSMS = new TQxSkinPanel(PanelSMSType);
    PanelEditionSMS->setObjectName(QStringLiteral("PanelEditionSMS"));
    PanelEditionSMS->SetBevelOuter(TBevelCut::bvNone);
    LabelMessage = new QLabel(TexteTraduit("FicAffSMSTypeSelectionnez"), PanelEditionSMS);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->setWordWrap(true);
    PanelSurSelection = new TPanneauEditionSMS(PanelEditionSMS, FPartie);
    // This text with the maximum length is a starting value; the counter replaces it when the
    // first template is shown.
    PanelSurSelection->PanelInfosSMS->setText(
        QString::fromStdString(TraduireCleFormat("FicAffSMSTypeInfos", {int32_t(LongueurMaxTexteSMS)})));
    connect(PanelSurSelection->MemoTexte, &QPlainTextEdit::textChanged, this, [this] { PanelSurSelection->MettreAJourCompteur(); });
    // Lets eventFilter see the editor lose the focus, the moment at which its text is stored.
    PanelSurSelection->MemoTexte->installEventFilter(this);
    ListeSMSType->SurSelection = [this](QObject*) { ListeSMSTypeSurSelection(); };
    ListeSMSType->SurSuppression = [this](QObject*) { ListeSMSTypeSurSuppression(); };
}

TFicheAffSMSType::~TFicheAffSMSType() = default;

// The shared part comes first because it empties the columns, then adds the label as column 0;
// kind and default mark follow as 1 and 2, the numbers DessinerCellule uses to choose what it
// paints.
void TFicheAffSMSType::PreparerListe()
{
    FPartie.PreparerListe(*ListeSMSType);
    FPartie.AjouterColonneLibelle(*ListeSMSType, fast::LargeurLibelle, [this] {
        ActualiserAffichages(false, false, false, 0);
        Rafraichir(true);
    });
    // The returned function keeps only the pointer to the key, so `cle` must be a string that
    // lasts, as the literals passed below do.
    const auto titre = [](const char* cle) {
        return [cle](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitreFixeFicheListe(liste, cle, rect);
        };
    };
    const auto cellule = [this](int32_t colonne) {
        return [this, colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            fast::DessinerCellule(FPartie.Modeles, liste, colonne, ligne, rect, etat);
        };
    };
    ListeSMSType->AjouterColonne("CategorieSMSType", fast::LargeurGenre, titre("WinAffSMSTypeCategorie"), nullptr,
                                 cellule(1), nullptr, "");
    ListeSMSType->AjouterColonne("EstDefautSMSType", fast::LargeurDefaut, titre("WinAffSMSTypeDefaut"), nullptr,
                                 cellule(2),
                                 [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                                     continuer = false;
                                     // A simple click on the mark changes nothing; the default
                                     // template is chosen by a double click.
                                     if (EtatTouchesListe.DoubleClic)
                                         ChoisirDefaut(ligne);
                                 },
                                 "");
}

bool TFicheAffSMSType::ValiderLibelle(int32_t ligne, const std::string& texte)
{
    return FPartie.ValiderLibelle(*ListeSMSType, ligne, texte);
}

// Rows are loaded again only when the table accepted the choice, since the mark may then have to
// disappear from another row.
void TFicheAffSMSType::ChoisirDefaut(int32_t ligne)
{
    if (FPartie.Modeles.FaireModeleParDefaut(FPartie.ModeleDeLigne(*ListeSMSType, ligne)))
        Rafraichir(true);
}

void TFicheAffSMSType::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // Runs after the base class's placement because it measures the hosted panel.
    Disposer();
}

// Shares the width between list and editor. The list takes what its columns need plus 4, but
// leaves LargeurEdition to its right. In a panel 700 wide, a list needing 420 is cut to 700 - 330
// = 370; the editor starts at 378 and gets 322, the gap of 8 coming out of its share.
void TFicheAffSMSType::Disposer()
{
    const QRect r = PanelSMSType->rect();
    const int32_t largeurListe =
        std::min(ListeSMSType->LargeurNecessaire() + 4, std::max(0, r.width() - fast::LargeurEdition));
    PanelListeSMS->setGeometry(0, 0, largeurListe, r.height());
    PanelTitreListeSMS->setGeometry(0, 0, largeurListe, 24);
    CBExtraction->setGeometry(0, 28, std::min(largeurListe, 220), 22);
    ListeSMSType->setGeometry(0, 54, largeurListe, std::max(0, r.height() - 54));
    PanelEditionSMS->setGeometry(largeurListe + 8, 0, std::max(0, r.width() - largeurListe - 8), r.height());
    const QRect e = PanelEditionSMS->rect();
    LabelMessage->setGeometry(e.adjusted(10, 10, -10, -10));
    PanelSurSelection->setGeometry(0, 0, e.width(), std::min(e.height(), 250));
}

void TFicheAffSMSType::Entrer()
{
    {
        // Clearing and filling the box changes its index, which would call CBExtractionChange and
        // refresh a list whose columns are not ready.
        const QSignalBlocker bloque(CBExtraction);
        CBExtraction->clear();
        CBExtraction->addItem(TexteTraduit("FicAffSMSTypeTousLesSMS"));
        // Kind g lands at index g + 1, after the entry for all kinds; Rafraichir relies on this
        // shift.
        for (uint8_t g = 0; g <= 2; ++g)
            CBExtraction->addItem(QString::fromStdString(TitreLongGenreDestinataire(g)));
        CBExtraction->setCurrentIndex(0);
    }
    PreparerListe();
    Actualiser(0);
}

void TFicheAffSMSType::Actualiser(int32_t)
{
    // Read before the reload, which empties the selection, so that MontrerDans can select the same
    // template again.
    FPartie.LireModeleCourant(*ListeSMSType);
    Rafraichir(true);
}

void TFicheAffSMSType::CBExtractionChange()
{
    FPartie.LireModeleCourant(*ListeSMSType);
    // A change of filter only extracts again from the table in memory, without reloading it.
    Rafraichir(false);
}

void TFicheAffSMSType::Rafraichir(bool remplir)
{
    // An empty box has index -1, which counts here as the first entry, all kinds.
    const int32_t choix = std::max(0, CBExtraction->currentIndex());
    TTableAffSMSType& modeles = FPartie.Modeles;
    // Entry 0 takes the mask of all kinds; any other sets a single bit: entry 1 gives 1, entry 3
    // gives 1 << 2 = 4. The mask must be set before the table is filled or extracted.
    modeles.GenresExtraits = choix == 0 ? TousGenresSMS : uint8_t(1u << (choix - 1));
    if (remplir)
        modeles.Remplir();
    else
        modeles.Extraire();
    // While the rows are made again, selection events are ignored by ListeSMSTypeSurSelection;
    // otherwise the emptied selection could overwrite ModeleCourant before it is put back.
    FMiseAJour = true;
    FPartie.MontrerDans(*ListeSMSType);
    FMiseAJour = false;
    MettreAJourEdition();
    // The width the list needs may have changed with its contents, so the panels are laid out
    // again.
    Disposer();
}

void TFicheAffSMSType::MettreAJourEdition()
{
    PanelSurSelection->Montrer(FPartie.Modeles.ModeleCourant, false, *LabelMessage);
}

void TFicheAffSMSType::ListeSMSTypeSurSelection()
{
    if (FMiseAJour)
        return;
    FPartie.LireModeleCourant(*ListeSMSType);
    MettreAJourEdition();
}

void TFicheAffSMSType::ListeSMSTypeSurSuppression()
{
    if (FPartie.Modeles.SupprimerModele(FPartie.Modeles.ModeleCourant)) {
        FPartie.Modeles.ModeleCourant = 0;
        Actualiser(0);
    }
}

// Stores the typed text in the current template. It must run while ModeleCourant still names the
// template whose text is in the editor, before another one is loaded.
void TFicheAffSMSType::MemoTexteExit()
{
    const uint32_t modele = FPartie.Modeles.ModeleCourant;
    if (modele == 0 || cadre::ModeConsultation())
        return;
    const std::string texte = PanelSurSelection->MemoTexte->toPlainText().toStdString();
    // Merely passing through the editor writes nothing.
    if (texte != TexteSMSType(modele))
        ModifierTexteSMSType(modele, texte);
}

bool TFicheAffSMSType::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == PanelSurSelection->MemoTexte && e->type() == QEvent::FocusOut)
        MemoTexteExit();
    // The event is only observed: it still goes through the base class's filter, whose answer
    // decides whether the editor receives it.
    return TFormAffichageVOK::eventFilter(objet, e);
}

void InscrireFicheAffSMSType()
{
    VOK_UNITE_INSCRITE();
    // Registers a function rather than an object: each call builds a new display, owned by whoever
    // receives the pointer.
    InscrireClasseAffichage("TFicheAffSMSType", [] { return std::make_unique<TFicheAffSMSType>(); });
}
