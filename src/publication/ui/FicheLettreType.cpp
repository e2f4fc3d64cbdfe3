/*
 * The window lists the letter templates by recipient kind, and shows the file of the selected one
 * in an editor where it can be written, renamed, copied, imported or deleted. Each template is a
 * record in the base plus a letter file, and the operations keep the two in step. Selection drives
 * the display: Synchroniser saves and closes the previous letter, then opens the new one or shows
 * the pane for a missing file. The template functions work on one shared current record, so a
 * method calls LireLettre before reading or changing it. FAffichee, FChargee and FNomFichier hold
 * which template is shown, whether its text is loaded and where it is saved.
 */
#include "publication/ui/FicheLettreType.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/base/ImagesApplication.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Traces.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicAffInfosEleveIdent.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheListeGenre.h"
#include "model/records/WinPays.h"
#include "publication/RubriquesCourrier.h"
#include "publication/WinAffSMSType.h"
#include "publication/WinLettreType.h"
#include "publication/gfx/MiseEnPageCourrier.h"
#include "publication/gfx/WinCourrier.h"
#include "publication/ui/FicheAffSMSType.h"
#include "publication/ui/FrameRichTextLettre.h"

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <filesystem>

namespace fiche_lettre_type {
namespace {

constexpr int32_t LargeurLibelleLettre = 200, LargeurCategorieLettre = 140, LargeurDefautLettre = 50;
constexpr size_t LongueurLibelleLettre = 40;

// The QPointer turns null by itself when the window is destroyed, so the callbacks of
// InscrireFicheLettreType can test it. A window built later takes the place of the earlier one.
QPointer<TFicheLettreType>& Instance()
{
    static QPointer<TFicheLettreType> instance;
    return instance;
}

// Makes the template the current record. LibelleLettreType, LettreTypeNonModifiable,
// FichierPresentLettreType and the like take no number and speak of that record, so they mean
// something only after this has returned true. Number 0, used here for "no template", is refused.
bool LireLettre(uint32_t numero)
{
    TLettreType* h = LettreTypeCourante();
    return h != nullptr && numero != 0 && XiLireArticle(h, numero);
}

// The label also serves to name the letter's file, hence the characters removed. They are all
// ASCII, so removing single bytes cannot break an accented letter in UTF-8. "Conseil 1/2" becomes
// "Conseil 12", and a label made only of such characters becomes empty, which the callers refuse.
std::string SansCaracteresInterdits(std::string libelle)
{
    std::erase_if(libelle, [](char c) { return std::string_view("\"*,/:<>?\\|~").find(c) != std::string_view::npos; });
    return libelle;
}

// Whether a modifiable template of that kind bears the label.
bool LibelleModifiablePris(uint8_t genre, const std::string& libelle)
{
    bool pris = false;
    // The walk moves the current record; the guard puts it back for the caller.
    XiPositionGuard garde(LettreTypeCourante());
    ParcourirLettresType(0, [&](uint32_t) {
        const TLettreType* h = LettreTypeCourante();
        pris = h->GenreDestinataire == genre && h->Modifiable != 0 && LibelleLettreType() == libelle;
        // The walk has to stop at a match, since the next template would overwrite pris.
        return pris ? 1 : 0;
    });
    return pris;
}

// The text's first `n` characters (UTF-8) left out.
std::string SansPremiersCaracteres(const std::string& texte, size_t n)
{
    // The count is made in QString units, where an accented letter is one, and not in bytes. A
    // count beyond the end gives an empty text.
    const QString q = QString::fromStdString(texte);
    return q.mid(qsizetype(std::min<size_t>(n, size_t(q.size())))).toStdString();
}

// The cut goes through QString so that an accented letter, two bytes in UTF-8, counts as one and
// is not split. A text shorter than n comes back whole.
std::string Couper(const std::string& texte, size_t n)
{
    return QString::fromStdString(texte).left(qsizetype(n)).toStdString();
}

void Informer(const char* cle)
{
    AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::OK, 0);
}

// The filter is the index of CBLettreType: 0 lets every kind through, and 2 keeps kind 1. The
// lines shown and the pairs are filled side by side, so the chosen line's index also finds its
// pair. Nothing comes back when the choice is given up.
std::optional<std::pair<uint8_t, uint8_t>> ChoisirDansLaSelection(int32_t filtre)
{
    std::vector<std::string> lignes;
    std::vector<std::pair<uint8_t, uint8_t>> choix;
    for (const auto& [genre, categories] : CategoriesDeNouvelleLettreType()) {
        if (filtre > 0 && genre != filtre - 1)
            continue;
        for (uint8_t c : categories) {
            lignes.push_back(TitreGenreDestinataire(genre) + " - " + NomCategorieLettreType(c));
            choix.emplace_back(genre, c);
        }
    }
    const int32_t choisie = ChoisirLigneDeModele(lignes);
    if (choisie < 0)
        return std::nullopt;
    return choix[size_t(choisie)];
}

} // namespace
} // namespace fiche_lettre_type
namespace flt = fiche_lettre_type;

const std::vector<std::pair<uint8_t, std::vector<uint8_t>>>& CategoriesDeNouvelleLettreType()
{
    using namespace CategorieLettreType;
    // The kinds 0 to 2 are the ones CBLettreType lists after its first entry, and the order here
    // is the order in which the choices are offered.
    static const std::vector<std::pair<uint8_t, std::vector<uint8_t>>> table = {
        {0, {Remplacement, SessionConseil, Conseil, Divers, Rencontre}},
        {1, {Conseil, Divers, ResponsableSansEleve, Rencontre}},
        {2, {Conseil, Divers}}};
    return table;
}

// One switch for the whole program, handed out by reference so that the callback in
// InscrireFicheLettreType can set it. Synchroniser reads it when it opens a template, so changing
// it has no effect on a letter that is already open.
bool& LettresTypesParDefautModifiables()
{
    static bool modifiables = false;
    return modifiables;
}

// ---- the address format

TFrameParametrageLettreType::TFrameParametrageLettreType(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FrameParametrageLettreType"));
    resize(380, 150);
    QxSkinGroupBox = new TQxSkinGroupBox(this);
    QxSkinGroupBox->setObjectName(QStringLiteral("QxSkinGroupBox"));
    QxSkinGroupBox->SetCaption(TexteTraduit("FrameParametrageLettreTypeFormatAdresses"));
    QxSkinGroupBox->setGeometry(4, 4, 372, 142);
    LabelText = new QLabel(TexteTraduit("FrameParametrageLettreTypeExplication"), QxSkinGroupBox);
    LabelText->setObjectName(QStringLiteral("LabelText"));
    LabelText->setWordWrap(true);
    LabelText->setGeometry(10, 20, 352, 40);
    const auto radio = [this](const char* nom, const char* cle, const QRect& place) {
        auto* r = new TQxSkinRadioButton(QxSkinGroupBox);
        r->setObjectName(QString::fromLatin1(nom));
        r->SetCaption(TexteTraduit(cle));
        r->setGeometry(place);
        return r;
    };
    BRPreciserPaysSiDiferent =
        radio("BRPreciserPaysSiDiferent", "FrameParametrageLettreTypeParDefaut", QRect(10, 64, 200, 20));
    ComboBoxPays = new QComboBox(QxSkinGroupBox);
    ComboBoxPays->setObjectName(QStringLiteral("ComboBoxPays"));
    ComboBoxPays->setEditable(true);
    ComboBoxPays->setGeometry(212, 62, 150, 22);
    RBTjrsPreciserPays = radio("RBTjrsPreciserPays", "FrameParametrageLettreTypeToujoursPreciser", QRect(10, 94, 352, 20));
    RemplirComboPays(*ComboBoxPays, false);
    BRPreciserPaysSiDiferent->OnClick = [this](QObject*) { ComboBoxPays->setEnabled(true); };
    RBTjrsPreciserPays->OnClick = [this](QObject*) { ComboBoxPays->setEnabled(false); };
    // An empty country makes the choice invalid, and the dialog then disables its OK button. The
    // signal is connected after the list has been filled, so filling it reports nothing.
    connect(ComboBoxPays, &QComboBox::currentTextChanged, this, [this](const QString& texte) {
        if (SurValidite)
            SurValidite(!texte.isEmpty());
    });
}

// An empty country stands for "always state the country"; LirePays gives the same empty text back
// for that choice.
void TFrameParametrageLettreType::ChargerPays(const std::string& pays)
{
    const bool preciser = !pays.empty();
    BRPreciserPaysSiDiferent->SetChecked(preciser);
    RBTjrsPreciserPays->SetChecked(!preciser);
    ComboBoxPays->setEnabled(preciser);
    if (!preciser) {
        // The index is cleared before the text is set, because a change of index rewrites the edit
        // field.
        ComboBoxPays->setCurrentIndex(-1);
        ComboBoxPays->setEditText(TexteTraduit("FrameParametrageLettreTypePaysParDefaut"));
        return;
    }
    const int indice = ComboBoxPays->findText(QString::fromStdString(pays));
    // A country that is not in the list gives index -1, which empties the field; the text set next
    // keeps it anyway.
    ComboBoxPays->setCurrentIndex(indice);
    ComboBoxPays->setEditText(QString::fromStdString(pays));
}

// With "always state" chosen, the wording displayed in the disabled list is ignored and the result
// is empty. Otherwise the country is cut to 30 characters.
std::string TFrameParametrageLettreType::LirePays() const
{
    return BRPreciserPaysSiDiferent->Checked() ? flt::Couper(ComboBoxPays->currentText().toStdString(), 30)
                                               : std::string();
}

// ---- the window

TFicheLettreType::TFicheLettreType(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheLettreType"));
    resize(1000, 650);
    flt::Instance() = this;
    const auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TQxSkinPanel(parent);
        p->setObjectName(QString::fromLatin1(nom));
        p->SetBevelOuter(TBevelCut::bvNone);
        return p;
    };
    PanelLettreType = panneau(this, "PanelLettreType");
    // This panel is the hosted part and may be given another parent; resizeEvent sizes it only
    // while it still sits in this window.
    FControleHeberge = PanelLettreType;
    PanelListeLettreType = panneau(PanelLettreType, "PanelListeLettreType");
    PanelTitreListe = new TQxSkinPanelTitre(PanelListeLettreType);
    PanelTitreListe->setObjectName(QStringLiteral("PanelTitreListe"));
    PanelTitreListe->SetCaption(TexteTraduit("FicAffLettreTypeTitre"));
    CBLettreType = new TQxbsSkinComboBox(PanelListeLettreType);
    CBLettreType->setObjectName(QStringLiteral("CBLettreType"));
    CBLettreType->setEditable(false);
    // The entry for all templates comes first, so recipient kind g sits at index g + 1. Remplir
    // and ChoisirDansLaSelection both subtract that 1.
    CBLettreType->addItem(TexteTraduit("FicAffLettreTypeToutes"));
    for (uint8_t g = 0; g <= 2; ++g)
        CBLettreType->addItem(QString::fromStdString(TitreGenreDestinataire(g)));
    CBLettreType->setCurrentIndex(0);
    // Connected only now: a change of index runs Actualiser, which needs the list and the panels
    // created further down.
    connect(CBLettreType, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CBLettreTypeChange(); });
    ListeLettresType = new TQxSkinListe(PanelListeLettreType);
    ListeLettresType->setObjectName(QStringLiteral("ListeLettresType"));
    PanelBoutons = panneau(PanelListeLettreType, "PanelBoutons");
    BtnRecuperer = new TQxbsSkinButton(PanelBoutons);
    BtnRecuperer->setObjectName(QStringLiteral("BtnRecuperer"));
    BtnRecuperer->SetCaption(TexteTraduit("FicAffLettreTypeRecupererLettreType"));
    BtnRecuperer->OnClick = [this](QObject*) { BtnRecupererClick(); };
    BtnDupliquer = new TQxbsSkinButton(PanelBoutons);
    BtnDupliquer->setObjectName(QStringLiteral("BtnDupliquer"));
    BtnDupliquer->SetCaption(TexteTraduit("FicAffLettreTypeDupliquerLaSelection"));
    BtnDupliquer->OnClick = [this](QObject*) { BtnDupliquerClick(); };
    BtnDupliquer->hide();
    // In consultation mode the buttons are disabled, and the methods that write test the mode
    // again themselves.
    if (cadre::ModeConsultation()) {
        BtnDupliquer->setEnabled(false);
        BtnRecuperer->setEnabled(false);
    }

    PanelSeparation = panneau(PanelLettreType, "PanelSeparation");
    PanelTitreLettreType = new TQxSkinPanelTitre(PanelSeparation);
    PanelTitreLettreType->setObjectName(QStringLiteral("PanelTitreLettreType"));
    PanelTitreLettreType->SetCaption(TexteTraduit("FicAffLettreTypeTitreLettreType"));
    PanelTitreLettreType->SetBoutonConfiguration(true);
    PanelTitreLettreType->OnConfigurationClick = [this](QObject*) { PanelTitreLettreTypeConfigurationClick(); };
    BtnPleinEcran = new TQxFlatBoutonImage(PanelTitreLettreType);
    BtnPleinEcran->setObjectName(QStringLiteral("BtnPleinEcran"));
    TQxFlatBoutonImage::ChargerImageBouton(*BtnPleinEcran, "BtnPleinEcranOuvrir");
    BtnPleinEcran->setToolTip(TexteTraduit("FicAffLettreTypeRedaction"));
    BtnPleinEcran->setEnabled(false);
    BtnPleinEcran->OnClick = [this](QObject*) { BtnPleinEcranClick(); };
    PanelFondModele = panneau(PanelSeparation, "PanelFondModele");
    PanelModele = panneau(PanelFondModele, "PanelModele");
    PanelFichierAbsent = panneau(PanelFondModele, "PanelFichierAbsent");
    const auto etiquette = [this](const char* nom, const QString& texte) {
        auto* l = new QLabel(texte, PanelFichierAbsent);
        l->setObjectName(QString::fromLatin1(nom));
        l->setWordWrap(true);
        return l;
    };
    Label1 = etiquette("Label1", TexteTraduit("FicAffLettreTypeLabel1"));
    Label2 = etiquette("Label2", TexteTraduit("FicAffLettreTypeLabel2"));
    Label3 = etiquette("Label3", TexteTraduit("FicAffLettreTypeLabel3"));
    Label3bis = etiquette("Label3bis", QString());
    Label4 = etiquette("Label4", TexteTraduit("FicAffLettreTypeLabel4") + QStringLiteral(" VOK2007.Exe ") +
                                     TexteTraduit("FicAffLettreTypeLabel4bis"));
    Label5 = etiquette("Label5", TexteTraduit("FicAffLettreTypeLabel5"));
    BoutonReattribuerLettre = new TQxbsSkinButton(PanelFichierAbsent);
    BoutonReattribuerLettre->setObjectName(QStringLiteral("BoutonReattribuerLettre"));
    BoutonReattribuerLettre->SetCaption(TexteTraduit("FicAffLettreTypeBtnReattribuer"));
    BoutonReattribuerLettre->OnClick = [this](QObject*) { BoutonReattribuerLettreClick(); };
    PanelModele->hide();
    PanelFichierAbsent->hide();

    Frame = new TFrameRichTextLettre(PanelModele);
    Frame->ReglesAvecPetitsNombres(true);
    // Kept as a replaceable function; SaisirLibelle also copes with it being empty, and then
    // creates nothing.
    ChoisirGenreEtCategorie = [this] { return flt::ChoisirDansLaSelection(CBLettreType->currentIndex()); };
    PreparerListe();
}

TFicheLettreType::~TFicheLettreType() = default;

void TFicheLettreType::PreparerListe()
{
    // The two keys cross over, as they always did.
    PreparerListeDeModeles(*ListeLettresType, "FicAffLettreTypeCreationLong", "FicAffLettreTypeCreationCourt");
    ListeLettresType->SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    ListeLettresType->SurAvancer = ListeLettresType->SurAccederAuPremier;
    // NumeroDeLigne gives 0 for the kinds' title rows and for the creation row, which keeps them
    // from being selected.
    ListeLettresType->SurRequeteSelection = [this](QObject*, TListCoord c) { return NumeroDeLigne(c.Y) != 0; };
    ListeLettresType->SurRequeteModification = [this](QObject*, TListCoord c) {
        return !cadre::ModeConsultation() && NumeroDeLigne(c.Y) != 0;
    };
    ListeLettresType->SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    ListeLettresType->SurRequeteSuppression = [this](QObject*, TListCoord c) {
        const uint32_t n = NumeroDeLigne(c.Y);
        // The order matters: LireLettre makes the row's template current before the two tests that
        // read the current record. Only the template on display can be deleted, and only if it is
        // modifiable and the use test leaves bit 2 clear.
        return !cadre::ModeConsultation() && n != 0 && n == FAffichee && flt::LireLettre(n) &&
               !LettreTypeNonModifiable() && (LettreTypeUtilisee(2) & 2) == 0;
    };
    ListeLettresType->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) {
        return flt::LireLettre(FAffichee) ? LibelleLettreType() + " - " + NomCategorieLettreType() : std::string();
    };
    ListeLettresType->SurSelection = [this](QObject*) { ListeLettresTypeSurSelection(); };
    ListeLettresType->SurSuppression = [this](QObject*) { BtnSupprimerClick(); };

    const auto titre = [](const char* cle) {
        // Only the pointer to the key is captured, so the key has to outlive the list, as the
        // string literals passed below do.
        return [cle](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitreFixeFicheListe(liste, cle, rect);
        };
    };
    const auto cellule = [this](int32_t colonne) {
        return [this, colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            QPainter* p = liste->Canvas();
            // Data rows start after the fixed rows. With two fixed rows, grid row 2 is FLignes[0].
            // The bound is tested because Sortir empties FLignes while the list may still be
            // repainted.
            const int32_t i = ligne - liste->FixedRows();
            if (p == nullptr || i < 0 || i >= int32_t(FLignes.size()))
                return;
            const TLigneLettreType& r = FLignes[size_t(i)];
            const TJeuxCouleurs& jeu = ListeLettresType->JeuCouleurs();
            const bool selectionnee = (etat & gdSelected) != 0;
            if (r.Titre) {
                DessinerEnteteDeGenre(*p, liste, rect, QString::fromStdString(TitreGenreDestinataire(r.Genre)),
                                      QCouleur(jeu.Couleurs[2]));
                return;
            }
            // Drawing happens under modal boxes too: the table's current record is left as it was.
            XiPositionGuard garde(LettreTypeCourante());
            if (!flt::LireLettre(r.Numero))
                return;
            const bool modifiable = !LettreTypeNonModifiable(), present = FichierPresentLettreType();
            // A selected row keeps the colours already set by the list. Elsewhere, the label cell
            // is tinted for a template that cannot be modified or whose file is missing. The
            // category is written in blue when the template cannot be modified, in black when its
            // file is present and in grey when it is not.
            if (!selectionnee) {
                QColor fond = liste->palette().color(QPalette::Base), encre = Qt::black;
                if (colonne == 0) {
                    if (!modifiable)
                        fond = QCouleur(jeu.Couleurs[1]);
                    else if (!present) {
                        fond = QCouleur(jeu.Couleurs[1]);
                        encre = Qt::gray;
                    }
                } else if (colonne == 1) {
                    fond = QCouleur(jeu.Couleurs[1]);
                    encre = !modifiable ? QColor(Qt::blue) : present ? QColor(Qt::black) : QColor(Qt::gray);
                }
                p->fillRect(rect, fond);
                p->setPen(encre);
            }
            if (colonne == 0)
                EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(LibelleLettreType()), DT_LEFT | DT_SINGLELINE);
            else if (colonne == 1)
                EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(NomCategorieLettreType()),
                                   DT_LEFT | DT_SINGLELINE);
            else if (r.Defaut)
                DessinerMarqueDefaut(*p, rect);
        };
    };
    ListeLettresType->AjouterColonne(
        "LibelleLettreType", flt::LargeurLibelleLettre, titre("FicAffLettreTypeLibelle"),
        [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            if (QPainter* p = l->Canvas(); p != nullptr && !cadre::ModeConsultation())
                EcrireLibelleCreation(*p, rect, 3, TexteTraduit("FicAffLettreTypeCreationCourt"));
        },
        cellule(0),
        [this](TVokStringList*, int32_t colonne, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            SaisirLibelle(colonne, ligne);
        },
        "");
    ListeLettresType->AjouterColonne("CategorieLettreType", flt::LargeurCategorieLettre,
                                     titre("FicAffLettreTypeCategorie"), nullptr, cellule(1), nullptr, "");
    ListeLettresType->AjouterColonne(
        "EstDefautLettreType", flt::LargeurDefautLettre, titre("FicAffLettreTypeDefaut"), nullptr, cellule(2),
        [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            if (!cadre::ModeConsultation())
                ChoisirDefaut(NumeroDeLigne(ligne));
        },
        "");
}

// Takes a grid row, fixed rows included. With two fixed rows, row 3 means FLignes[1]. Title rows,
// the creation row and rows past the end give 0.
uint32_t TFicheLettreType::NumeroDeLigne(int32_t ligne) const
{
    const int32_t i = ligne - ListeLettresType->Liste()->FixedRows();
    return i >= 0 && i < int32_t(FLignes.size()) && !FLignes[size_t(i)].Titre ? FLignes[size_t(i)].Numero : 0;
}

// The position counts from 1 and includes the title rows, as SelectionnerLigne expects. 0 means
// that the template is not listed, for example because the kind filter hides it.
uint32_t TFicheLettreType::PositionDe(uint32_t numero) const
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (!FLignes[i].Titre && FLignes[i].Numero == numero)
            return uint32_t(i + 1);
    return 0;
}

// The old selection is dropped even when the template is not listed; the result is then false and
// nothing is opened. On success the selection handler is run directly, so the letter is on display
// when this returns.
bool TFicheLettreType::Selectionner(uint32_t numero)
{
    const uint32_t position = PositionDe(numero);
    ListeLettresType->ViderSelection();
    if (position == 0 || !ListeLettresType->SelectionnerLigne(position))
        return false;
    ListeLettresTypeSurSelection();
    return true;
}

void TFicheLettreType::SaisirLibelle(int32_t colonne, int32_t ligne)
{
    if (cadre::ModeConsultation())
        return;
    TVokStringList* l = ListeLettresType->Liste();
    // Two fixed rows mean that the list has a creation row under its titles, and grid row 1 is
    // that row.
    const bool creation = l->FixedRows() == 2 && ligne == 1;
    const uint32_t numero = creation ? 0 : NumeroDeLigne(ligne);
    // The same conditions as in Renommer, tested here too so that no input opens on a label that
    // could not be changed.
    if (!creation && (numero == 0 || !flt::LireLettre(numero) || !FichierPresentLettreType() ||
                      LettreTypeNonModifiable()))
        return;
    std::string texte = creation ? std::string() : LibelleLettreType();
    TypeToucheDeValidation finale{};
    if (!SaisirTexteDansListe(l, TypeDonnee::Texte, colonne, ligne, int32_t(flt::LongueurLibelleLettre), true, false,
                              ToucheValidationRetour, finale, texte))
        return;
    if (!creation) {
        // Renommer works on the displayed template, so the edited row has to become that one
        // first.
        if (numero != FAffichee)
            Selectionner(numero);
        Renommer(texte);
        return;
    }
    // The label comes first, the kind and category second. Giving up at the second step creates
    // nothing.
    const auto choix = ChoisirGenreEtCategorie ? ChoisirGenreEtCategorie() : std::nullopt;
    if (choix)
        CreerModele(texte, choix->first, choix->second);
}

void TFicheLettreType::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    Disposer();
}

void TFicheLettreType::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    if (PanelLettreType->parentWidget() == this)
        PanelLettreType->setGeometry(rect());
    Disposer();
}

void TFicheLettreType::Disposer()
{
    const QRect r = PanelLettreType->rect();
    // The list takes the width it needs plus 4, but at most half the panel. In a panel 1000 wide,
    // a need of 396 gives 400, and the letter starts at 406.
    const int32_t largeurListe = FPleinEcran ? 0 : std::min(ListeLettresType->LargeurNecessaire() + 4, r.width() / 2);
    PanelListeLettreType->setVisible(!FPleinEcran);
    PanelListeLettreType->setGeometry(0, 0, largeurListe, r.height());
    PanelTitreListe->setGeometry(0, 0, largeurListe, 24);
    CBLettreType->setGeometry(0, 28, std::min(largeurListe, 220), 22);
    // 64 pixels are kept under the list for its two buttons, and the floor of 54 keeps the list's
    // height from going negative in a low window. At a height of 650 the list runs from 54 to 586.
    const int32_t basListe = std::max(54, r.height() - 64);
    ListeLettresType->setGeometry(0, 54, largeurListe, basListe - 54);
    PanelBoutons->setGeometry(0, basListe + 4, largeurListe, 60);
    BtnRecuperer->setGeometry(4, 2, std::max(0, largeurListe - 8), 26);
    BtnDupliquer->setGeometry(4, 32, std::max(0, largeurListe - 8), 26);
    const int32_t gauche = FPleinEcran ? 0 : largeurListe + 6;
    PanelSeparation->setGeometry(gauche, 0, std::max(0, r.width() - gauche), r.height());
    const QRect s = PanelSeparation->rect();
    PanelTitreLettreType->setGeometry(0, 0, s.width(), 24);
    BtnPleinEcran->move(std::max(0, s.width() - 60), 2);
    PanelFondModele->setGeometry(0, 26, s.width(), std::max(0, s.height() - 26));
    const QRect f = PanelFondModele->rect();
    PanelModele->setGeometry(f);
    Frame->setGeometry(PanelModele->rect());
    PanelFichierAbsent->setGeometry(f);
    // Six labels, 44 pixels apart, start at 20, the last one at 240. The button comes at 284.
    int32_t y = 20;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label3bis, Label4, Label5}) {
        w->setGeometry(20, y, std::max(0, f.width() - 40), 40);
        y += 44;
    }
    BoutonReattribuerLettre->setGeometry(20, y, 260, 26);
}

void TFicheLettreType::Entrer()
{
    {
        // Whether each template's file is there is found again from the disk at every run: a flag the check
        // changes does not make the base one to save.
        TFichier& fichier = EntreeFichierBase(NumeroBaseCourante);
        const bool modifiee = fichier.Modifie(), toutes = ToutesBasesModifiees;
        VerifierFichiersLettresType();
        fichier.SetModifie(modifiee);
        ToutesBasesModifiees = toutes;
    }
    Actualiser(0);
}

void TFicheLettreType::Sortir()
{
    // Saving comes first, while the editor and the file name still belong to the displayed
    // template.
    Fermer(true);
    FAffichee = 0;
    FLignes.clear();
}

void TFicheLettreType::Actualiser(int32_t)
{
    // The order counts: Remplir rebuilds the rows and selects the displayed template again if it
    // is still listed, Synchroniser then opens or closes the letter from that selection, and
    // Disposer fits the panels to the width the list now needs.
    Remplir();
    Synchroniser();
    Disposer();
}

void TFicheLettreType::CBLettreTypeChange() { Actualiser(0); }

void TFicheLettreType::Remplir()
{
    FLignes.clear();
    const int32_t filtre = std::max(0, CBLettreType->currentIndex());
    TLettreType* h = LettreTypeCourante();
    uint32_t montres = 0;
    if (h != nullptr) {
        // The walk below moves the current record; the guard restores it at the end of the block.
        XiPositionGuard garde(h);
        // Position: kind, category, label, the templates that are not modifiable first.
        std::vector<uint32_t> ordre = cadre::NumerosDansIndex(TableLettreType, IndexLettreTypeAffichage);
        ParcourirLettresType(0, [&](uint32_t numero) {
            if (filtre > 0 && h->GenreDestinataire != uint8_t(filtre - 1))
                return 0;
            // A kind gets its title row with the first of its templates that passes the filter, so
            // a kind without templates shows no title.
            const bool titre = std::any_of(FLignes.begin(), FLignes.end(),
                                           [&](const TLigneLettreType& l) { return l.Titre && l.Genre == h->GenreDestinataire; });
            if (!titre)
                FLignes.push_back({0, 0, h->GenreDestinataire, 0, false, true});
            // A template missing from the display index gets the position past the last one and so
            // comes at the end of its category.
            const auto p = std::find(ordre.begin(), ordre.end(), numero);
            FLignes.push_back({numero, uint32_t(p - ordre.begin()), h->GenreDestinataire, h->Categorie, h->EstDefaut != 0, false});
            ++montres;
            return 0;
        });
    }
    // Within a kind the title comes first, since false sorts before true; its templates follow by
    // category, then by position in the index. Title rows carry category 0 and position 0, which
    // does not matter because they are settled before those are compared.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TLigneLettreType& a, const TLigneLettreType& b) {
        return std::tuple(a.Genre, !a.Titre, a.Categorie, a.Position) < std::tuple(b.Genre, !b.Titre, b.Categorie, b.Position);
    });
    // Emptying and restoring the selection must not open or close a letter halfway through the
    // rebuild. While this is set, ListeLettresTypeSurSelection does nothing, and the callers bring
    // the display up to date afterwards.
    FMiseAJour = true;
    ListeLettresType->ViderSelection();
    ListeLettresType->InitialiserLignes(int32_t(FLignes.size()), 2, 0);
    // The first number counts the templates shown under the filter, without title rows; the second
    // counts them all.
    ListeLettresType->LibelleExtraction().SetCaption(QStringLiteral(" %1 / %2 ").arg(montres).arg(NombreLettresType()));
    ListeLettresType->LibelleExtraction().SetVisible(true);
    if (const uint32_t position = PositionDe(FAffichee); position != 0)
        ListeLettresType->SelectionnerLigne(position);
    FMiseAJour = false;
    ListeLettresType->Liste()->update();
}

void TFicheLettreType::ListeLettresTypeSurSelection()
{
    if (!FMiseAJour)
        Synchroniser();
}

void TFicheLettreType::Synchroniser()
{
    const uint32_t precedente = FAffichee;
    FAffichee = 0;
    if (ListeLettresType->NombreLignesSelectionnees() == 0) {
        PanelTitreLettreType->SetCaption(TexteTraduit("FicAffLettreTypeTitreLettreType"));
        Fermer(false);
        return;
    }
    // The selected row counts from 1 among the data rows, while NumeroDeLigne wants a grid row.
    // With two fixed rows, the first data row gives 1 + 2 - 1 = 2.
    const int32_t ligne = int32_t(ListeLettresType->LigneSelectionnee(1)) + ListeLettresType->Liste()->FixedRows() - 1;
    const uint32_t numero = NumeroDeLigne(ligne);
    if (numero == 0 || !flt::LireLettre(numero))
        return;
    PanelTitreLettreType->SetCaption(QString::fromStdString(TitreAffichage(LibelleLettreType(), 1, "")));
    FAffichee = numero;
    if (!cadre::ModeConsultation())
        // A template can be deleted only once it is the one shown.
        ListeLettresType->Liste()->SetVokOptions(numero == precedente ? AvecCreation | AvecSuppression | AvecModification
                                                                      : AvecCreation | AvecModification);
    // The letter already on display is left alone, with the changes not yet saved. After Fermer,
    // FChargee is false and the same template is opened again.
    if (numero == precedente && FChargee)
        return;
    if (numero != precedente) {
        // While the previous letter is saved and closed, FAffichee names that template again. The
        // new record is then read once more, because the tests below speak of the current one.
        const uint32_t nouvelle = FAffichee;
        FAffichee = precedente;
        Fermer(true);
        FAffichee = nouvelle;
        flt::LireLettre(FAffichee);
    }
    // Modification is allowed first and withdrawn in the two cases below, so a locked template
    // leaves no trace on the next one opened.
    Frame->AutoriserModification(true);
    if (FichierPresentLettreType()) {
        PanelModele->show();
        PanelFichierAbsent->hide();
        BtnDupliquer->show();
        if (LettreTypeNonModifiable() && !LettresTypesParDefautModifiables())
            Frame->AutoriserModification(false);
        if (cadre::ModeConsultation())
            Frame->AutoriserModification(false);
        Ouvrir();
    } else
        MontrerFichierAbsent();
}

void TFicheLettreType::MontrerFichierAbsent()
{
    PanelModele->hide();
    PanelFichierAbsent->show();
    BtnDupliquer->hide();
    // Rewriting the file is offered only for a modifiable template outside consultation mode.
    // Label5 is shown and hidden together with the button.
    const bool reecrire = flt::LireLettre(FAffichee) && !LettreTypeNonModifiable() && !cadre::ModeConsultation();
    BoutonReattribuerLettre->setVisible(reecrire);
    Label5->setVisible(reecrire);
}

void TFicheLettreType::Ouvrir()
{
    // Does nothing when a letter is loaded, which keeps the editor's unsaved text from being
    // replaced.
    if (FChargee || FAffichee == 0 || !flt::LireLettre(FAffichee))
        return;
    FNomFichier = NomDuFichierLettreType();
    if (Frame->Courrier().Charger(FNomFichier)) {
        Frame->SynchroniserBoutons();
        BtnPleinEcran->setEnabled(true);
        BtnDupliquer->show();
        PanelModele->show();
        PanelFichierAbsent->hide();
        FChargee = true;
    } else {
        TracerDansLeFichierDuProgramme(Frame->Courrier().Erreur());
        // Without a file name EnregistrerLettre writes nothing, so a letter that failed to load
        // cannot overwrite its file.
        FNomFichier.clear();
        // The presence flag is cleared as well, so the list greys the template and Synchroniser
        // goes straight to the missing file pane next time.
        if (FichierPresentLettreType())
            ModifierFichierPresent(false);
        MontrerFichierAbsent();
    }
    Frame->BrancherCorrecteur();
}

// True also when there was nothing to save: no letter loaded, no file name or no change. False
// comes only after a failed save, once the message has been shown.
bool TFicheLettreType::EnregistrerLettre()
{
    if (!FChargee || FNomFichier.empty() || !Frame->Courrier().EstModifie())
        return true;
    // Enregistrer takes the name by reference, so it is given a copy and FNomFichier stays as it
    // is.
    std::string nom = FNomFichier;
    if (Frame->Courrier().Enregistrer(nom))
        return true;
    AfficherMessage(true, TraduireCleFormat("FicAffLettreTypeEnregistrementImpossible_S", {Frame->Courrier().Erreur()}),
                    "", true, 0, BoutonsMessage::OK, 0);
    return false;
}

void TFicheLettreType::Fermer(bool enregistrer)
{
    // Saving has to come before FChargee is cleared, as EnregistrerLettre skips a letter that is
    // not loaded. The editor is only hidden, not emptied, and BtnDupliquerClick relies on the text
    // still being there.
    if (enregistrer)
        EnregistrerLettre();
    BtnPleinEcran->setEnabled(false);
    BtnDupliquer->hide();
    PanelModele->hide();
    FChargee = false;
}

bool TFicheLettreType::EcrireNouvelleLettre(uint8_t genre, uint8_t categorie, const std::string& libelle, double date,
                                            bool modifiable, std::string& nom)
{
    // The editor itself is used to write the new letter, so the callers must have saved or closed
    // what it held. The file gets a fresh header, the address block and no other text.
    Frame->ViderEditeur();
    TWinCourrier& c = Frame->Courrier();
    c.Entete = TEnteteCourrier{};
    c.Entete.GenreDestinataire = genre;
    c.Entete.Categorie = categorie;
    c.Entete.Libelle = libelle;
    c.Entete.DateCreation = date;
    c.Entete.Modifiable = modifiable;
    c.DefinirAvecCadreAdresse(true);
    c.DefinirAvecEntete(true);
    c.PreparerRubriques();
    InsererBlocAdresse(c);
    // A bare extension asks for a new file. The name is passed by reference, and the callers store
    // what the save leaves in it as the template's file.
    if (nom.empty())
        nom = ".COU";
    return c.Enregistrer(nom);
}

bool TFicheLettreType::CreerModele(std::string libelle, uint8_t genre, uint8_t categorie)
{
    if (cadre::ModeConsultation())
        return false;
    // Cleaned and cut before anything is stored, so the record and the letter's header bear the
    // same label.
    libelle = flt::Couper(flt::SansCaracteresInterdits(std::move(libelle)), flt::LongueurLibelleLettre);
    // The open letter is saved now because writing the new one empties the editor.
    Fermer(true);
    const double date = Now();
    if (libelle.empty() ||
        !AjouterLettreType(libelle, categorie, genre, NombreLettresType(genre, categorie) == 0, true, false, date, "")) {
        QApplication::beep();
        flt::Informer("FicAffLettreTypeDejaDansListe");
        Actualiser(0);
        return false;
    }
    // Right after the addition the current record is the new template. Its number is noted at
    // once, since writing the letter works with the templates too.
    const uint32_t numero = XiNumeroCourant(LettreTypeCourante());
    std::string nom;
    const bool ecrit = EcrireNouvelleLettre(genre, categorie, libelle, date, true, nom);
    flt::LireLettre(numero);
    // A record without its file must not remain. On failure the file is removed if it was written,
    // then the record is read again and deleted, so the base is back as it was.
    if (!ecrit || !FixerNomFichierLettreType(nom)) {
        TracerDansLeFichierDuProgramme(Frame->Courrier().Erreur());
        if (ecrit)
            SupprimerFichierCourrier(nom);
        flt::LireLettre(numero);
        SupprimerLettreTypeCourante();
        flt::Informer("FicAffLettreTypePbCreation");
        FAffichee = 0;
        Actualiser(0);
        return false;
    }
    MarquerBaseModifiee();
    // With no displayed template, Remplir restores no selection, and Selectionner then sees a
    // change of template and opens the new file. If the kind filter hides the template, it exists
    // but is not shown.
    FAffichee = 0;
    Remplir();
    Selectionner(numero);
    return true;
}

bool TFicheLettreType::Renommer(std::string libelle)
{
    if (cadre::ModeConsultation() || !flt::LireLettre(FAffichee) || LettreTypeNonModifiable() ||
        !FichierPresentLettreType())
        return false;
    libelle = flt::Couper(flt::SansCaracteresInterdits(std::move(libelle)), flt::LongueurLibelleLettre);
    const std::string ancien = LibelleLettreType();
    // An unchanged label counts as success and touches neither the file nor the base. The
    // comparison is made after cleaning, so adding only a forbidden character changes nothing
    // either.
    if (libelle == ancien)
        return true;
    if (libelle.empty() || !ModifierLibelleLettreType(libelle)) {
        QApplication::beep();
        flt::Informer("FicAffLettreTypeDejaDansListe");
        Actualiser(0);
        return false;
    }
    // The file takes a free name of the new label: never another template's file.
    const std::string nom = TWinCourrier::NomFichierLibre(false, Frame->Courrier().Entete.GenreDestinataire, libelle);
    // The search for a name may not leave the right record current, so it is read again before the
    // file is renamed.
    flt::LireLettre(FAffichee);
    if (nom.empty() || !RenommerFichierLettreType(nom)) {
        flt::LireLettre(FAffichee);
        // The record already has the new label at this point. When no name is free or the file
        // cannot be renamed, the old label is put back so that the two still agree.
        ModifierLibelleLettreType(ancien);
        Actualiser(0);
        return false;
    }
    // The next save has to go to the renamed file, otherwise it would create the old one again.
    FNomFichier = nom;
    Frame->Courrier().Entete.Libelle = libelle;
    // The label is also stored inside the letter, so its header is marked as changed and written
    // at once, even if the text was not touched.
    Frame->Courrier().EnteteModifie = true;
    EnregistrerLettre();
    MarquerBaseModifiee();
    Actualiser(0);
    return true;
}

void TFicheLettreType::ChoisirDefaut(uint32_t numero)
{
    // Choosing the present default again does nothing, so the mark moves to another template but
    // is not simply taken off.
    if (!flt::LireLettre(numero) || LettreTypeCourante()->EstDefaut != 0)
        return;
    const TLettreType* h = LettreTypeCourante();
    // A kind and category has one default: the old one loses the mark first. That works on the
    // current record, so the chosen template is read again before it gets the mark.
    RetirerDefaut(h->GenreDestinataire, h->Categorie);
    flt::LireLettre(numero);
    ModifierEstDefaut(true);
    MarquerBaseModifiee();
    Actualiser(0);
}

void TFicheLettreType::BtnDupliquerClick()
{
    if (cadre::ModeConsultation() || !flt::LireLettre(FAffichee) || !FChargee)
        return;
    // The original's changes go to its own file first. The text stays in the editor, and saving it
    // further down under a new name is what makes the copy.
    Fermer(true);
    flt::LireLettre(FAffichee);
    const uint8_t genre = LettreTypeCourante()->GenreDestinataire, categorie = LettreTypeCourante()->Categorie;
    std::string base = LibelleLettreType();
    const std::string copie = TraduireCle("FicAffLettreTypeCopie");
    if (QString::fromStdString(base).startsWith(QString::fromStdString(copie), Qt::CaseInsensitive))
        base = flt::SansPremiersCaracteres(base, 13);
    // The bare label is tried first. Only modifiable templates of the same kind count as taken, so
    // the copy of one that cannot be modified may keep the label. Otherwise the number rises from
    // 2 until a label is free. It stands near the front, so the cut at 40 characters shortens the
    // original label at the end.
    std::string libelle = flt::Couper(base, flt::LongueurLibelleLettre);
    for (int n = 2; flt::LibelleModifiablePris(genre, libelle) && n < 10000; ++n)
        libelle = flt::Couper(copie + std::to_string(n) + TraduireCle("FicAffLettreTypeDe") + " " + base,
                              flt::LongueurLibelleLettre);
    const double date = Now();
    // A copy is added as modifiable and never as the default, whatever the original was.
    if (!AjouterLettreType(libelle, categorie, genre, false, true, false, date, "")) {
        QApplication::beep();
        flt::Informer("FicAffLettreTypeDejaDansListe");
        Actualiser(0);
        return;
    }
    const uint32_t numero = XiNumeroCourant(LettreTypeCourante());
    TWinCourrier& c = Frame->Courrier();
    c.Entete.Libelle = libelle;
    c.Entete.Modifiable = true;
    c.Entete.DateCreation = date;
    // The bare extension makes the save write a new file instead of the original's.
    std::string nom = ".COU";
    if (c.Enregistrer(nom) && flt::LireLettre(numero))
        FixerNomFichierLettreType(nom);
    else
        AfficherMessage(true, TraduireCleFormat("FicAffLettreTypeEnregistrementImpossible_S", {c.Erreur()}), "", true, 0,
                        BoutonsMessage::OK, 0);
    MarquerBaseModifiee();
    FAffichee = 0;
    Remplir();
    Selectionner(numero);
}

int32_t TFicheLettreType::Recuperer(const std::vector<std::string>& chemins)
{
    int32_t n = 0;
    // A file that cannot be imported is skipped without stopping the others. The result counts the
    // successes, and the base is marked as modified only if there was one.
    for (const std::string& chemin : chemins)
        if (ImporterModeleLettre(chemin))
            ++n;
    if (n > 0)
        MarquerBaseModifiee();
    return n;
}

void TFicheLettreType::BtnRecupererClick()
{
    if (cadre::ModeConsultation())
        return;
    const QString filtre = TexteTraduit("FicAffLettreTypeFichiers") + QStringLiteral(".COU)|*.COU");
    QFileDialog dialogue(this, QString(), QString::fromStdString(DossierCourrier()));
    dialogue.setFileMode(QFileDialog::ExistingFiles);
    dialogue.setOption(QFileDialog::ReadOnly, false);
    // The text is built as "label|pattern". Qt wants the pattern in parentheses, so only the part
    // before the bar is kept and the pattern is added again.
    dialogue.setNameFilter(filtre.section(u'|', 0, 0) + QStringLiteral(" (*.COU)"));
    if (dialogue.exec() != QDialog::Accepted)
        return;
    std::vector<std::string> chemins;
    for (const QString& f : dialogue.selectedFiles())
        chemins.push_back(f.toStdString());
    // Done after the file dialog, so that cancelling it leaves the open letter as it was.
    Fermer(true);
    const int32_t n = Recuperer(chemins);
    AfficherMessage(true,
                    n > 0 ? TraduireCle("FicaffLettreTypeNombreDeFichierRecupere") + " " + std::to_string(n)
                          : TraduireCle("FicaffLettreTypePasDeFichierRecupere"),
                    "", true, 0, BoutonsMessage::OK, 0);
    FAffichee = 0;
    Actualiser(0);
}

void TFicheLettreType::BtnSupprimerClick()
{
    // The list's own deletion test is repeated here, since this method is public to its callers
    // and acts on the displayed template.
    if (cadre::ModeConsultation() || ListeLettresType->NombreLignesSelectionnees() != 1 || !flt::LireLettre(FAffichee) ||
        LettreTypeNonModifiable() || (LettreTypeUtilisee(2) & 2) != 0)
        return;
    const std::string question = TraduireCle("FicAffLettreTypeSupprimerLettreType") + " \"" + LibelleLettreType() +
                                 " - " + NomCategorieLettreType() + "\" ?";
    if (AfficherMessage(true, question, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) !=
        ResultatMessage::Oui)
        return;
    // Other events run while the question is open, so the record is read again before it is
    // deleted.
    flt::LireLettre(FAffichee);
    SupprimerLettreTypeCourante();
    MarquerBaseModifiee();
    ListeLettresType->ViderSelection();
    FAffichee = 0;
    // Closed without saving: a save here would write the deleted template's file again.
    Fermer(false);
    Actualiser(0);
}

void TFicheLettreType::BoutonReattribuerLettreClick()
{
    if (cadre::ModeConsultation() || !flt::LireLettre(FAffichee) || LettreTypeNonModifiable())
        return;
    // Copied out of the shared current record before the letter is written, since that record can
    // change meanwhile.
    const uint8_t genre = LettreTypeCourante()->GenreDestinataire, categorie = LettreTypeCourante()->Categorie;
    const double date = Now();
    std::string nom;
    if (EcrireNouvelleLettre(genre, categorie, LibelleLettreType(), date, true, nom) && flt::LireLettre(FAffichee)) {
        const uint32_t numero = FAffichee;
        // The new date goes into the record as well as the letter's header, so both agree. The
        // template is read again between the two changes because each works on the current record.
        if (ModifierDateCreationLettreType(date) && flt::LireLettre(numero) && FixerNomFichierLettreType(nom)) {
            FNomFichier = nom;
            PanelModele->show();
            PanelFichierAbsent->hide();
            BtnDupliquer->show();
            BtnPleinEcran->setEnabled(true);
            Frame->SynchroniserBoutons();
        }
        MarquerBaseModifiee();
    } else
        AfficherMessage(true, TraduireCleFormat("FicAffLettreTypeEnregistrementImpossible_S", {Frame->Courrier().Erreur()}),
                        "", true, 0, BoutonsMessage::OK, 0);
    // The editor already holds the letter just written, so it counts as loaded and is not read
    // back from the disk.
    FChargee = true;
    Frame->BrancherCorrecteur();
    ListeLettresType->Liste()->update();
}

void TFicheLettreType::BtnPleinEcranClick()
{
    // The button is released after each click; its image and hint tell which state a click leads
    // to.
    BtnPleinEcran->AffecterEnfonce(false);
    FPleinEcran = !FPleinEcran;
    TQxFlatBoutonImage::ChargerImageBouton(*BtnPleinEcran, FPleinEcran ? "BtnPleinEcranFermer" : "BtnPleinEcranOuvrir");
    BtnPleinEcran->setToolTip(TexteTraduit(FPleinEcran ? "FicAffLettreTypeMiseEnPageCourrier" : "FicAffLettreTypeRedaction"));
    Frame->ReglesAvecPetitsNombres(!FPleinEcran);
    // Full screen changes nothing in the letter: Disposer hides the list and gives its width to
    // the editor.
    Disposer();
}

void TFicheLettreType::PanelTitreLettreTypeConfigurationClick()
{
    TQxSkinBoiteDeDialogue boite(this, {QxBOK, QxBCancel}, TexteTraduit("FicAffLettreTypeParametresTitre"),
                                 ClasseCadre<TFrameParametrageLettreType>());
    auto* parametrage = static_cast<TFrameParametrageLettreType*>(boite.Cadre());
    // The country is loaded before SurValidite is set, so filling the field does not touch the
    // dialog's buttons.
    parametrage->ChargerPays(ParametresCourrier().PaysParDefaut);
    // The dialog is captured by reference, which holds because it owns the frame and both end with
    // this method.
    parametrage->SurValidite = [&boite](bool valide) { boite.ActiverBouton(QxBOK, valide); };
    boite.AjusterTailleAuCadre();
    if (boite.Executer() != 1)
        return;
    const std::string pays = parametrage->LirePays();
    // The base is marked as modified only if the country really differs, not at each OK.
    if (pays != ParametresCourrier().PaysParDefaut) {
        ParametresCourrier().PaysParDefaut = pays;
        MarquerBaseModifiee();
    }
}

void TFicheLettreType::CreerLettresTypesManquantes()
{
    // The open letter is saved before files are created, and Actualiser opens it afresh at the end
    // if it is selected again.
    Fermer(true);
    ::CreerLettresTypesManquantes();
    // A default template the shipped files do not hold is written anew, empty but for its address block.
    TLettreType* h = LettreTypeCourante();
    if (h != nullptr) {
        XiPositionGuard garde(h);
        ParcourirLettresType(0, [&](uint32_t) {
            const std::string nom = NomDuFichierLettreType();
            std::error_code e;
            // Only a default template, known by its creation date 0, with a valid file name and no
            // file on the disk, goes on. A template made by a user or a file already there is
            // never overwritten. The error code keeps a disk error from throwing.
            if (h->DateCreation != 0 || !NomDeFichierLettreTypeValide(nom) || nom.empty() ||
                std::filesystem::exists(std::filesystem::path(DossierCourrier()) / nom, e))
                return 0;
            // A letter of its own, not the editor's, since this runs once per missing template.
            TWinCourrier c(nullptr, true);
            c.Entete.GenreDestinataire = h->GenreDestinataire;
            c.Entete.Categorie = h->Categorie;
            c.Entete.Libelle = LibelleLettreType();
            // The header repeats what the record says of a default template: no creation date, not
            // modifiable.
            c.Entete.DateCreation = 0;
            c.Entete.Modifiable = false;
            c.DefinirAvecCadreAdresse(true);
            c.DefinirAvecEntete(true);
            c.PreparerRubriques();
            InsererBlocAdresse(c);
            std::string n = nom;
            if (!c.Enregistrer(n))
                TracerDansLeFichierDuProgramme(c.Erreur());
            return 0;
        });
    }
    // Run after the loop, so that the check finds the files just written.
    ControlerFichiersLettresType();
    FAffichee = 0;
    Actualiser(0);
}

void InscrireFicheLettreType(std::function<void()>& creerLettresTypesManquantes,
                             std::function<void(bool modifiables)>& fixerLettresTypesModifiables)
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheLettreType", [] { return std::make_unique<TFicheLettreType>(); });
    // With a window open, its own method is used, as it also saves the open letter and refreshes
    // the list. Without one, only the creation and the check are run.
    creerLettresTypesManquantes = [] {
        if (TFicheLettreType* f = flt::Instance())
            f->CreerLettresTypesManquantes();
        else {
            ::CreerLettresTypesManquantes();
            ControlerFichiersLettresType();
        }
    };
    fixerLettresTypesModifiables = [](bool modifiables) {
        LettresTypesParDefautModifiables() = modifiables;
        // The shown template opens again under the new switch.
        if (TFicheLettreType* f = flt::Instance(); f != nullptr && f->LettreTypeAffichee() != 0) {
            // The number is kept aside because Sortir clears it. Sortir saves and closes the
            // letter, Actualiser fills the list with nothing selected, and Selectionner opens the
            // template again. Without closing it first, Synchroniser would find the same template
            // loaded and leave the old permission in place.
            const uint32_t numero = f->LettreTypeAffichee();
            f->Sortir();
            f->Actualiser(0);
            f->Selectionner(numero);
        }
    };
}
