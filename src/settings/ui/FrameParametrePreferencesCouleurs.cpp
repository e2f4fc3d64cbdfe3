/*
 * Offers a colour set for each visible group and for the windows, with a sample beside the
 * choices. ConstruireControles loads the predefined sets into Jeux, then adds one row per choice.
 * Focus on a combo box runs ComboEnter, which checks the row's radio button and shows its set; a
 * selection runs ComboChange. Group colours and the grey display go straight to the hooks, while
 * the windows' set waits in the parameters window. The destructor compares the final state with
 * the initial one to report a change of group colours.
 */
#include "settings/ui/FrameParametrePreferencesCouleurs.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "controls/gfx/TexteTraduit.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/FrameDemoCouleurs.h"
#include "settings/ui/GroupesParametres.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>

namespace couleurs_page {

// Both are keys of Jeux read with operator[], which adds an empty entry for an unknown key, so
// they must remain names of predefined sets.
constexpr const char* NomGris = "Souris";
constexpr const char* NomFenetresGris = "Ardoise";

CrochetsFenetresParametres& CrochetsCouleurs()
{
    return CrochetsDesFenetresParametres();
}

// A set's item: the swatch of its sixth colour, then its name.
class DelegueJeuCouleurs : public QStyledItemDelegate {
public:
    // The map is the page's own, held by reference, so the items follow its content without a
    // copy. It has to exist whenever the delegate paints.
    DelegueJeuCouleurs(const std::map<std::string, TItemCouleur>& jeux, QObject* parent)
        : QStyledItemDelegate(parent), FJeux(jeux)
    {
    }
    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        DessinerJeu(*peintre, option.rect, index.data().toString(), (option.state & QStyle::State_Selected) != 0);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(QSize(0, 16));
    }
    void DessinerJeu(QPainter& peintre, const QRect& rect, const QString& nom, bool selection) const
    {
        peintre.save();
        peintre.fillRect(rect, selection ? QColor(0, 0, 128) : QColor(Qt::white));
        // A name absent from the map is drawn without a swatch. The text keeps its place 22 pixels
        // in, clear of the swatch, which covers pixels 3 to 18.
        const auto it = FJeux.find(nom.toStdString());
        if (it != FJeux.end())
            peintre.fillRect(QRect(rect.left() + 3, rect.top() + 1, 16, rect.height() - 2),
                             QCouleur(it->second.Jeu.Couleurs[5]));
        peintre.restore();
        peintre.setPen(selection ? Qt::white : Qt::black);
        peintre.drawText(rect.adjusted(22, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, nom);
    }

private:
    const std::map<std::string, TItemCouleur>& FJeux;
};

// The combo box of a row: its face drawn like its items.
class ComboJeuCouleurs : public TQxbsSkinComboBox {
public:
    ComboJeuCouleurs(QWidget* parent, const DelegueJeuCouleurs* delegue) : TQxbsSkinComboBox(parent), FDelegue(delegue) {}
    std::function<void()> SurEntree;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        TQxbsSkinComboBox::paintEvent(e);
        QPainter peintre(this);
        // The base class paints the whole box first, then the face is covered except for 20 pixels
        // on the right, where the base's drawing remains. For a 150 x 20 box the face is 128 x 16,
        // starting at 2, 2.
        const QRect face = rect().adjusted(2, 2, -20, -2);
        FDelegue->DessinerJeu(peintre, face, currentText(), false);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        TQxbsSkinComboBox::focusInEvent(e);
        if (SurEntree)
            SurEntree();
    }

private:
    const DelegueJeuCouleurs* FDelegue;
};

// "&" shown as itself in a caption.
QString SansRaccourci(const std::string& texte)
{
    return QString::fromStdString(texte).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace couleurs_page

using namespace couleurs_page;

TFrameParametrePreferencesCouleurs::TFrameParametrePreferencesCouleurs(QWidget* owner) : TQxSkinFrame(owner)
{
    resize(744, 480);
}

TFrameParametrePreferencesCouleurs::~TFrameParametrePreferencesCouleurs()
{
    delete Demo;
    Demo = nullptr;
    TFicheParametresPrincipale* fiche = FicheParametresPrincipale();
    if (fiche == nullptr)
        return;
    const auto& gris = CrochetsCouleurs().AffichageEnGris;
    const bool enGris = gris && gris();
    // Compared with the state noted in ConstruireControles, so a choice made and then undone
    // reports nothing. Of the groups, the current one alone counts here; the windows' set has its
    // own flag, raised when it is chosen.
    bool change = enGris != GrisInitial;
    if (!change && CrochetsCouleurs().GroupesCouleurs)
        for (const TGroupeCouleurs& groupe : CrochetsCouleurs().GroupesCouleurs())
            if (groupe.Courant)
                change = groupe.Jeu.Nom != JeuGroupeCourant.Nom;
    if (change)
        fiche->Modifications |= ModificationParametres::CouleursGroupes;
}

void TFrameParametrePreferencesCouleurs::ConstruireControles()
{
    // Filled before any row is added, as AjouterLigne lists these names in its combo box and the
    // delegate looks up their colours here.
    for (const TJeuxCouleurs& jeu : JeuxCouleursPredefinis())
        Jeux[jeu.Nom] = TItemCouleur{jeu};

    Titre = new QLabel(TexteTraduit("FrameParametrePreferencesCouleursTitre"), this);
    QFont gras = Titre->font();
    gras.setBold(true);
    Titre->setFont(gras);
    Titre->setGeometry(8, 4, 400, 18);
    LabelChoixCouleurs = new QLabel(TexteTraduit("FrameParametrePreferencesCouleursLabelChoix"), this);
    LabelChoixCouleurs->setWordWrap(true);
    LabelChoixCouleurs->setGeometry(8, 26, 330, 32);
    PanelLignes = new QWidget(this);
    PanelLignes->setGeometry(8, 62, 330, 300);
    CheckBoxGris = new TQxSkinCheckBox(this);
    CheckBoxGris->SetCaption(TexteTraduit("FrameParametrePreferencesCouleursCheckGris"));
    CheckBoxGris->setGeometry(8, 372, 330, 18);
    CheckBoxGris->OnClick = [this](QObject*) { CheckBoxGrisClick(); };
    ButtonCouleursParDefaut = new TQxbsSkinButton(this);
    ButtonCouleursParDefaut->SetCaption(TexteTraduit("FrameParametrePreferencesCouleursBoutonDefaut"));
    ButtonCouleursParDefaut->setGeometry(8, 398, 200, 23);
    ButtonCouleursParDefaut->OnClick = [this](QObject*) { ButtonCouleursParDefautClick(); };
    LabelNomCouleur = new QLabel(this);
    LabelNomCouleur->setGeometry(350, 4, 380, 18);
    PanelDemo = new QWidget(this);
    PanelDemo->setGeometry(350, 26, 380, 300);

    CrochetsFenetresParametres& crochets = CrochetsCouleurs();
    int32_t haut = 4;
    if (crochets.GroupesCouleurs) {
        GrisInitial = crochets.AffichageEnGris && crochets.AffichageEnGris();
        for (const TGroupeCouleurs& groupe : crochets.GroupesCouleurs()) {
            // Noted before the visibility test, so a hidden current group still gives the
            // destructor its reference.
            if (groupe.Courant)
                JeuGroupeCourant = groupe.Jeu;
            if (!groupe.Visible)
                continue;
            AjouterLigne(haut, groupe.Libelle, groupe.Identifiant, groupe.Jeu);
            haut += 21;
        }
    }
    TJeuxCouleurs fenetres = JeuCouleursParDefaut();
    if (crochets.SkinFiches)
        if (TQxbsSkinData* skin = crochets.SkinFiches())
            fenetres = skin->SkinJeuxCouleurs();
    // `haut` is already 21 pixels past the last group row, so this row lands 40 pixels below it:
    // with rows at 4, 25 and 46, `haut` is 67 and the result 86.
    AjouterLigne(haut + 40 - 21, TraduireCle("FrameParametrePreferencesCouleursFenetre"), IdentifiantFenetresCouleurs,
                 fenetres);

    // As the page takes its place.
    if (GrisInitial)
        CheckBoxGris->SetChecked(true);
    else if (PremierCombo != nullptr)
        ComboEnter(PremierCombo);
}

void TFrameParametrePreferencesCouleurs::AjouterLigne(int32_t haut, const std::string& libelle,
                                                      const std::string& identifiant, const TJeuxCouleurs& jeu)
{
    auto* radio = new TQxSkinRadioButton(PanelLignes);
    radio->SetCaption(SansRaccourci(libelle));
    radio->setGeometry(5, haut + 2, PanelLignes->width() - 5 - 150 - 10, 18);
    radio->SetTabStop(false);
    auto* delegue = new DelegueJeuCouleurs(Jeux, PanelLignes);
    auto* combo = new ComboJeuCouleurs(PanelLignes, delegue);
    // The identifier travels as the object name, which Combo searches and ComboChange uses to tell
    // the windows' row from a group.
    combo->setObjectName(QString::fromStdString(identifiant));
    combo->setGeometry(PanelLignes->width() - 5 - 150, haut, 150, 20);
    combo->setMaxVisibleItems(20);
    combo->setItemDelegate(delegue);
    for (const auto& [nom, item] : Jeux)
        combo->addItem(QString::fromStdString(nom));
    combo->setCurrentIndex(combo->findText(QString::fromStdString(jeu.Nom)));
    // Both vectors grow by one in this method, so the same index finds a row's radio button and
    // its combo box. Adding to one alone would break ComboEnter and CheckBoxGrisClick.
    const int32_t rang = static_cast<int32_t>(Radios.size());
    radio->setProperty("rang", rang);
    combo->setProperty("rang", rang);
    // A click on the radio button just moves the focus; the combo's focusInEvent then calls
    // ComboEnter, so mouse and keyboard follow one path.
    radio->OnClick = [combo](QObject*) { combo->setFocus(Qt::OtherFocusReason); };
    combo->SurEntree = [this, combo] { ComboEnter(combo); };
    QObject::connect(combo, &QComboBox::activated, this, [this, combo](int) { ComboChange(combo); });
    Radios.push_back(radio);
    Combos.push_back(combo);
    if (PremierCombo == nullptr) {
        PremierCombo = combo;
        radio->CocherSansNotification(true);
    }
}

TQxbsSkinComboBox* TFrameParametrePreferencesCouleurs::Combo(const std::string& identifiant) const
{
    for (TQxbsSkinComboBox* combo : Combos)
        if (combo->objectName().toStdString() == identifiant)
            return combo;
    return nullptr;
}

void TFrameParametrePreferencesCouleurs::ComboEnter(TQxbsSkinComboBox* combo)
{
    const int32_t rang = combo->property("rang").toInt();
    if (rang >= 0 && rang < static_cast<int32_t>(Radios.size()))
        Radios[static_cast<size_t>(rang)]->CocherSansNotification(true);
    // Changed without notification, since a radio button's OnClick would move the focus to its own
    // combo box.
    for (TQxSkinRadioButton* autre : Radios)
        if (autre != Radios[static_cast<size_t>(rang)])
            autre->CocherSansNotification(false);
    const auto it = Jeux.find(combo->currentText().toStdString());
    if (combo->currentIndex() >= 0 && it != Jeux.end())
        MontrerDemo(it->second.Jeu);
}

void TFrameParametrePreferencesCouleurs::ComboChange(TQxbsSkinComboBox* combo)
{
    const auto it = Jeux.find(combo->currentText().toStdString());
    if (it == Jeux.end())
        return;
    const TJeuxCouleurs jeu = it->second.Jeu;
    const std::string identifiant = combo->objectName().toStdString();
    if (identifiant == IdentifiantFenetresCouleurs) {
        TFicheParametresPrincipale* fiche = FicheParametresPrincipale();
        // The windows' set isn't applied here: it waits in the parameters window with its flag,
        // and choosing the set already waiting raises nothing. A group's set goes to its hook at
        // once.
        if (fiche != nullptr && jeu.Nom != fiche->JeuCouleursEnAttente.Nom) {
            fiche->JeuCouleursEnAttente = jeu;
            fiche->Modifications |= ModificationParametres::CouleurGenerale;
        }
    } else if (CrochetsCouleurs().FixerJeuCouleursGroupe) {
        CrochetsCouleurs().FixerJeuCouleursGroupe(identifiant, jeu);
    }
    MontrerDemo(jeu);
}

void TFrameParametrePreferencesCouleurs::MontrerDemo(const TJeuxCouleurs& jeu)
{
    // The old sample is deleted before `jeu` is read, so `jeu` must not refer to the set held by
    // that sample. The new one needs show() because a child added to a visible parent starts
    // hidden.
    delete Demo;
    Demo = TQxCustomFrame::Creer<TFrameDemoCouleurs>(PanelDemo, jeu);
    Demo->move(0, 0);
    Demo->show();
    LabelNomCouleur->setText(TexteTraduit("FrameParametrePreferencesCouleursNomCouleur") + QLatin1Char(' ') +
                             QString::fromStdString(jeu.Nom));
}

void TFrameParametrePreferencesCouleurs::CheckBoxGrisClick()
{
    const bool gris = CheckBoxGris->Checked();
    if (CrochetsCouleurs().FixerAffichageEnGris)
        CrochetsCouleurs().FixerAffichageEnGris(gris);
    PanelLignes->setEnabled(!gris);
    // A child disabled by its own call stays disabled when its parent is enabled again, so the
    // loop runs in both directions.
    for (QWidget* w : PanelLignes->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setEnabled(!gris);
    if (gris) {
        MontrerDemo(Jeux[NomGris].Jeu);
        TFicheParametresPrincipale* fiche = FicheParametresPrincipale();
        // The windows' pending set follows the grey display on the way in. Clearing the box
        // doesn't bring the former one back.
        if (fiche != nullptr && fiche->JeuCouleursEnAttente.Nom != NomFenetresGris) {
            fiche->JeuCouleursEnAttente = Jeux[NomFenetresGris].Jeu;
            fiche->Modifications |= ModificationParametres::CouleurGenerale;
            if (TQxbsSkinComboBox* fenetres = Combo(IdentifiantFenetresCouleurs))
                fenetres->SelectionnerTexte(QString::fromLatin1(NomFenetresGris));
        }
        return;
    }
    // The checked row gets its sample back through the shared rank; with no row checked, the grey
    // sample is removed.
    for (size_t i = 0; i < Radios.size(); ++i)
        if (Radios[i]->Checked()) {
            const auto it = Jeux.find(Combos[i]->currentText().toStdString());
            if (it != Jeux.end())
                MontrerDemo(it->second.Jeu);
            return;
        }
    delete Demo;
    Demo = nullptr;
}

void TFrameParametrePreferencesCouleurs::ButtonCouleursParDefautClick()
{
    CrochetsFenetresParametres& crochets = CrochetsCouleurs();
    if (!crochets.GroupesCouleurs || !crochets.RetablirJeuCouleursGroupe)
        return;
    // Hidden groups are restored too; having no row, they get nullptr from Combo. The windows' row
    // was added apart from the groups and isn't restored here.
    for (const TGroupeCouleurs& groupe : crochets.GroupesCouleurs()) {
        const TJeuxCouleurs jeu = crochets.RetablirJeuCouleursGroupe(groupe.Identifiant);
        if (TQxbsSkinComboBox* combo = Combo(groupe.Identifiant))
            combo->SelectionnerTexte(QString::fromStdString(jeu.Nom));
    }
}

void InscrireFrameParametrePreferencesCouleurs()
{
    InscrireClassePageParametre("TFrameParametrePreferencesCouleurs", [](QWidget* proprietaire) -> QWidget* {
        return TQxCustomFrame::Creer<TFrameParametrePreferencesCouleurs>(proprietaire);
    });
}
