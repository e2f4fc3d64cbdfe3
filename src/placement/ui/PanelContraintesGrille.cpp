#include "placement/ui/PanelContraintesGrille.h"

#include "controls/QxLabel.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "settings/InfosBase.h"

#include <QtGui/QFontMetrics>

#include <algorithm>

namespace panel_contraintes_grille {

constexpr uint32_t SansMaximumDemiJournees = 8;
constexpr int32_t HauteurCombo = 17, LargeurNombre = 60, Marge = 7;

void Nombres(TQxbsSkinComboBox* combo, bool telQuel, bool sans, int32_t dernier)
{
    combo->blockSignals(true);
    combo->clear();
    if (telQuel)
        combo->addItem(TexteTraduit("FicJoursGarantisTelQuel"));
    if (sans)
        combo->addItem(TexteTraduit("FicMaxHrSans"));
    for (int32_t n = 0; n <= dernier; ++n)
        combo->addItem(QString::number(n));
    combo->blockSignals(false);
}

void Selectionner(TQxbsSkinComboBox* combo, int32_t indice)
{
    combo->blockSignals(true);
    combo->setCurrentIndex(std::clamp(indice, 0, std::max(combo->count() - 1, 0)));
    combo->blockSignals(false);
}

bool ContientProfOuClasse(const TSelectionLimites& selection)
{
    return std::any_of(selection.Ressources.begin(), selection.Ressources.end(), [](const auto& r) {
        return r.first == GenreRessource::Professeur || r.first == GenreRessource::Classe;
    });
}

int32_t LargeurTexte(const QWidget* w, const QString& texte) { return QFontMetrics(w->font()).horizontalAdvance(texte); }

} // namespace panel_contraintes_grille
namespace pcg = panel_contraintes_grille;

void RemplirPlagesLibresGaranties(TQxbsSkinComboBox* jours, TQxbsSkinComboBox* demiJours, TQxbsSkinComboBox* matins,
                                  TQxSkinCheckBox* uneDemiJournee, TQxbsSkinComboBox* apresMidis,
                                  const TSelectionLimites& selection)
{
    const int32_t d = std::max(InfosBase().NombreJours, 1);
    const bool plusieurs = selection.Plusieurs;
    pcg::Nombres(jours, plusieurs, false, d - 1);
    pcg::Nombres(demiJours, plusieurs, false, 2 * d - 1);
    pcg::Nombres(matins, plusieurs, true, d - 1);
    pcg::Nombres(apresMidis, plusieurs, true, d - 1);
    const int32_t decalage = plusieurs ? 1 : 0;
    const auto direct = [decalage](uint32_t v) { return int32_t(std::min<uint32_t>(v, 1000)) + decalage; };
    // 8 or more: no maximum ("FicMaxHrSans", after the as-it-is entry with several).
    const auto travailles = [decalage](uint32_t v) {
        return v >= pcg::SansMaximumDemiJournees ? decalage : int32_t(v) + 1 + decalage;
    };
    pcg::Selectionner(jours, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.JoursLibres; }, direct));
    pcg::Selectionner(demiJours,
                 IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.DemiJoursLibres; }, direct));
    pcg::Selectionner(matins, IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxMatins; }, travailles));
    pcg::Selectionner(apresMidis,
                 IndiceValeurCommune(selection, [](const TLimitesTravail& l) { return l.MaxApresMidis; }, travailles));
    // 0 unchecked, 1 checked, 2 grey (the resources differ).
    const int32_t etat = IndiceValeurCommune(
        selection, [](const TLimitesTravail& l) { return uint32_t(l.UneDemiJournee); },
        [](uint32_t v) { return int32_t(v) + 1; });
    uneDemiJournee->SetAllowGrayed(etat == 0);
    uneDemiJournee->FixerEtatSansNotification(etat == 0   ? TCheckBoxState::cbGrayed
                                              : etat == 2 ? TCheckBoxState::cbChecked
                                                          : TCheckBoxState::cbUnchecked);
    const bool actifs = pcg::ContientProfOuClasse(selection);
    for (QWidget* w : std::initializer_list<QWidget*>{jours, demiJours, matins, apresMidis, uneDemiJournee})
        w->setEnabled(actifs);
}

void EnregistrerPlagesLibresGaranties(TQxbsSkinComboBox* jours, TQxbsSkinComboBox* demiJours,
                                      TQxbsSkinComboBox* matins, TQxSkinCheckBox* uneDemiJournee,
                                      TQxbsSkinComboBox* apresMidis, const TSelectionLimites& selection)
{
    const bool plusieurs = selection.Plusieurs;
    // Free days and half-days: the index, after the as-it-is entry with several.
    const auto libres = [plusieurs](const TQxbsSkinComboBox* c, uint32_t& v) {
        const int32_t i = c->currentIndex();
        if (i < 0 || (plusieurs && i == 0))
            return false;
        v = uint32_t(i - (plusieurs ? 1 : 0));
        return true;
    };
    // Worked half-days: "FicMaxHrSans" (or no entry) is 8, no maximum.
    const auto travailles = [plusieurs](const TQxbsSkinComboBox* c, uint32_t& v) {
        const int32_t i = c->currentIndex() - (plusieurs ? 1 : 0);
        if (plusieurs && c->currentIndex() == 0)
            return false;
        v = i <= 0 ? pcg::SansMaximumDemiJournees : uint32_t(i - 1);
        return true;
    };
    uint32_t vJours = 0, vDemiJours = 0, vMatins = 0, vApresMidis = 0;
    const bool eJours = libres(jours, vJours), eDemiJours = libres(demiJours, vDemiJours);
    const bool eMatins = travailles(matins, vMatins), eApresMidis = travailles(apresMidis, vApresMidis);
    const bool eFlag = uneDemiJournee->State() != TCheckBoxState::cbGrayed;
    const bool flag = uneDemiJournee->State() == TCheckBoxState::cbChecked;
    std::vector<std::pair<uint8_t, uint32_t>> ecrites;
    {
        ToutesLesTablesGuard positions;
        for (const auto& [genre, r] : selection.Ressources) {
            if (genre == GenreRessource::Professeur) {
                if (eJours)
                    ModifierJoursLibresGarantisProfesseur(r, vJours);
                if (eDemiJours)
                    ModifierDemiJoursLibresGarantisProfesseur(r, vDemiJours);
                if (eMatins)
                    ModifierMaxMatinsTravaillesProfesseur(r, vMatins);
                if (eApresMidis)
                    ModifierMaxApresMidisTravaillesProfesseur(r, vApresMidis);
                if (eFlag)
                    ModifierTravailEnDemiJourneeProfesseur(r, flag);
                if (eJours || eDemiJours || eMatins || eApresMidis || eFlag)
                    ecrites.emplace_back(genre, r);
            } else if (genre == GenreRessource::Classe) {
                if (eMatins)
                    ModifierMaxMatinsTravaillesClasse(r, vMatins);
                if (eApresMidis)
                    ModifierMaxApresMidisTravaillesClasse(r, vApresMidis);
                if (eFlag)
                    ModifierTravailEnDemiJourneeClasse(r, flag);
                if (eMatins || eApresMidis || eFlag)
                    ecrites.emplace_back(genre, r);
            }
        }
    }
    ReevaluerRessourcesModifiees(ecrites);
}

TQxLabel* TPanelContraintesGrille::Libelle(QWidget* parent, const QString& texte, bool gras)
{
    auto* l = new TQxLabel(parent);
    l->SetTransparent(true);
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->SetCaption(texte);
    l->resize(pcg::LargeurTexte(l, texte) + 4, pcg::HauteurCombo);
    return l;
}

TPanelContraintesGrille::TPanelContraintesGrille(QWidget* parent) : TQxSkinPanel(parent)
{
    setObjectName(QStringLiteral("PanelContraintes"));
    PanelMaximumHoraire = new TQxSkinPanel(this);
    PanelJoursEcourtesGarantis = new TQxSkinPanel(this);
    PanelPlagesLibresGaranties = new TQxSkinPanel(this);

    LabelMaximumHoraire = Libelle(PanelMaximumHoraire, TexteTraduit("FicAffDonneeGrilleVokMaximumHoraire"), true);
    const char* clesMax[] = {"FicAffDonneeGrilleVokJ", "FicAffDonneeGrilleVokM", "FicAffDonneeGrilleVokAM"};
    for (size_t i = 0; i < 3; ++i)
        LabelsMax[i] = Libelle(PanelMaximumHoraire, TexteTraduit(clesMax[i]));
    ComboBoxMaxJournee = new TQxbsSkinComboBox(PanelMaximumHoraire);
    ComboBoxMaxMatin = new TQxbsSkinComboBox(PanelMaximumHoraire);
    ComboBoxMaxApresMidi = new TQxbsSkinComboBox(PanelMaximumHoraire);
    connect(ComboBoxMaxJournee, &QComboBox::currentIndexChanged, this, [this] { ComboBoxMaxJourneeChange(); });
    for (TQxbsSkinComboBox* c : {ComboBoxMaxMatin, ComboBoxMaxApresMidi})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ComboBoxMaxMatinOuApresMidiChange(); });

    LabelJoursEcourtesGarantis = Libelle(PanelJoursEcourtesGarantis, TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantis"), true);
    LabelsEcourtes[0] = Libelle(PanelJoursEcourtesGarantis, TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisNb") + ", " +
                                                                TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisMatin"));
    LabelsEcourtes[1] =
        Libelle(PanelJoursEcourtesGarantis, TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisNb") + ", " +
                                                TexteTraduit("FicAffDonneeGrilleVokJoursEcourtesGarantisAprèsMidi"));
    for (int32_t tag = 0; tag < 4; ++tag) {
        auto* c = new TQxbsSkinComboBox(PanelJoursEcourtesGarantis);
        CombosJoursEcourtes[size_t(tag)] = c;
        connect(c, &QComboBox::currentIndexChanged, this, [this, tag] { ComboBoxJoursEcourtesChange(tag); });
    }

    LabelPlagesLibresGaranties = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokPlagesLibresGaranties"), true);
    LabelLiberer = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokLiberer"));
    LabelJourneesLibres = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokJourneesLibres"));
    LabelDemiJourneesLibres = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokDemiJourneesLibres"));
    LabelMaxDemiJournees = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokMaxDemiJournees"));
    LabelMatin = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokM"));
    LabelApresMidi = Libelle(PanelPlagesLibresGaranties, TexteTraduit("FicAffDonneeGrilleVokAM"));
    ComboBoxJourneesLibres = new TQxbsSkinComboBox(PanelPlagesLibresGaranties);
    ComboBoxDemiJourneesLibres = new TQxbsSkinComboBox(PanelPlagesLibresGaranties);
    ComboBoxMatin = new TQxbsSkinComboBox(PanelPlagesLibresGaranties);
    ComboBoxApresMidi = new TQxbsSkinComboBox(PanelPlagesLibresGaranties);
    for (TQxbsSkinComboBox* c : {ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin, ComboBoxApresMidi})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ComboBoxPlagesLibresChange(); });
    CheckBoxUneDemiJourneeParJour = new TQxSkinCheckBox(PanelPlagesLibresGaranties);
    CheckBoxUneDemiJourneeParJour->SetCaption(TexteTraduit("FicAffDonneeGrilleVokUneDemiJourneeParJour"));
    CheckBoxUneDemiJourneeParJour->OnClick = [this](QObject*) { CheckBoxUneDemiJourneeParJourClick(); };
    Disposer();
}

TPanelContraintesGrille::~TPanelContraintesGrille() = default;

void TPanelContraintesGrille::Actualiser(uint8_t genreAffichage, const TSelectionLimites& selection)
{
    constexpr uint8_t Professeurs = 2, Classes = 3;
    FSelection = selection;
    const bool visible = genreAffichage == Professeurs || genreAffichage == Classes;
    setVisible(visible);
    PanelMaximumHoraire->setVisible(visible);
    PanelJoursEcourtesGarantis->setVisible(visible);
    PanelPlagesLibresGaranties->setVisible(genreAffichage == Professeurs);
    setEnabled(!cadre::ModeConsultation());
    Disposer();
    if (visible)
        Remplir();
}

void TPanelContraintesGrille::Remplir(bool garde)
{
    if (PanelMaximumHoraire->isHidden())
        return;
    FRemplissage = garde;
    RemplirMaxHeuresJournee(ComboBoxMaxJournee, FSelection);
    AdapterMaxHeuresDemiJournees(ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
    SelectionnerMaxHeuresDemiJournees(ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
    RemplirJoursEcourtes(CombosJoursEcourtes, FSelection);
    if (!PanelPlagesLibresGaranties->isHidden())
        RemplirPlagesLibresGaranties(ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin,
                                     CheckBoxUneDemiJourneeParJour, ComboBoxApresMidi, FSelection);
    FRemplissage = false;
}

void TPanelContraintesGrille::ComboBoxMaxJourneeChange()
{
    AdapterMaxHeuresDemiJournees(ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
    AppliquerMaxHeures(ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
}

void TPanelContraintesGrille::ComboBoxMaxMatinOuApresMidiChange()
{
    AppliquerMaxHeures(ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi, FSelection);
}

void TPanelContraintesGrille::ComboBoxJoursEcourtesChange(int32_t tag)
{
    AppliquerJoursEcourtes(CombosJoursEcourtes, FSelection, tag);
}

void TPanelContraintesGrille::ComboBoxPlagesLibresChange()
{
    EnregistrerPlagesLibresGaranties(ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin,
                                     CheckBoxUneDemiJourneeParJour, ComboBoxApresMidi, FSelection);
}

void TPanelContraintesGrille::CheckBoxUneDemiJourneeParJourClick()
{
    if (FRemplissage || CheckBoxUneDemiJourneeParJour->State() == TCheckBoxState::cbGrayed)
        return;
    EnregistrerPlagesLibresGaranties(ComboBoxJourneesLibres, ComboBoxDemiJourneesLibres, ComboBoxMatin,
                                     CheckBoxUneDemiJourneeParJour, ComboBoxApresMidi, FSelection);
}

void TPanelContraintesGrille::resizeEvent(QResizeEvent* e)
{
    TQxSkinPanel::resizeEvent(e);
    Disposer();
}

void TPanelContraintesGrille::Disposer()
{
    const int32_t largeur = std::max(width(), 1);
    // Maximum hours: three groups side by side, each combo as wide as the wider of its two fixed texts.
    const int32_t largeurMax =
        std::max(pcg::LargeurTexte(ComboBoxMaxJournee, TexteTraduit("FicMaxHrTelQuel")), pcg::LargeurTexte(ComboBoxMaxJournee, TexteTraduit("FicMaxHrSans"))) + 25;
    LabelMaximumHoraire->move(pcg::Marge, 2);
    int32_t x = pcg::Marge;
    const int32_t y = LabelMaximumHoraire->geometry().bottom() + 1 + pcg::Marge;
    const std::array<TQxbsSkinComboBox*, 3> maxima{ComboBoxMaxJournee, ComboBoxMaxMatin, ComboBoxMaxApresMidi};
    for (size_t i = 0; i < 3; ++i) {
        LabelsMax[i]->move(x, y);
        maxima[i]->setGeometry(LabelsMax[i]->geometry().right() + 1 + 5, y - 1, largeurMax, pcg::HauteurCombo);
        x = maxima[i]->geometry().right() + 1 + 15;
    }
    PanelMaximumHoraire->setGeometry(0, 0, largeur, y + pcg::HauteurCombo + pcg::Marge);

    // Shortened days: two rows, the hour combos aligned after the wider label.
    LabelJoursEcourtesGarantis->move(pcg::Marge, 2);
    int32_t ligne = LabelJoursEcourtesGarantis->geometry().bottom() + 1 + 4;
    const int32_t xLibelles = pcg::Marge + pcg::LargeurNombre + 5;
    const int32_t xHeures = xLibelles + std::max(LabelsEcourtes[0]->width(), LabelsEcourtes[1]->width()) + 5;
    for (size_t r = 0; r < 2; ++r) {
        CombosJoursEcourtes[2 * r]->setGeometry(pcg::Marge, ligne, pcg::LargeurNombre, pcg::HauteurCombo);
        LabelsEcourtes[r]->move(xLibelles, ligne);
        CombosJoursEcourtes[2 * r + 1]->setGeometry(xHeures, ligne, pcg::LargeurNombre + 10, pcg::HauteurCombo);
        ligne += pcg::HauteurCombo + 4;
    }
    PanelJoursEcourtesGarantis->setGeometry(0, PanelMaximumHoraire->geometry().bottom() + 1, largeur, ligne + pcg::Marge - 4);

    // Free slots: free days, then free half-days 20 pixels after; worked half-days below their label.
    LabelPlagesLibresGaranties->move(pcg::Marge, 2);
    const int32_t yPlages = LabelPlagesLibresGaranties->geometry().bottom() + 1 + 4;
    LabelLiberer->move(pcg::Marge, yPlages);
    const int32_t xLibres = std::max(ComboBoxMaxJournee->x() + 10, LabelLiberer->geometry().right() + 1 + 10);
    LabelJourneesLibres->move(xLibres, yPlages);
    ComboBoxJourneesLibres->setGeometry(LabelJourneesLibres->geometry().right() + 1 + 5, yPlages - 1, pcg::LargeurNombre, pcg::HauteurCombo);
    const int32_t xDemi = ComboBoxJourneesLibres->geometry().right() + 1 + 20;
    LabelDemiJourneesLibres->move(xDemi, yPlages);
    ComboBoxDemiJourneesLibres->setGeometry(LabelDemiJourneesLibres->geometry().right() + 1 + 5, yPlages - 1, pcg::LargeurNombre,
                                            pcg::HauteurCombo);
    const int32_t yMax = yPlages + pcg::HauteurCombo + 4;
    LabelMaxDemiJournees->move(pcg::Marge, yMax);
    const int32_t yTravail = yMax + pcg::HauteurCombo + 2;
    LabelMatin->move(pcg::Marge, yTravail);
    ComboBoxMatin->setGeometry(LabelMatin->geometry().right() + 1 + 5, yTravail - 1, largeurMax, pcg::HauteurCombo);
    const int32_t xApresMidi = std::max(ComboBoxMatin->geometry().right() + 1 + 15, xDemi);
    LabelApresMidi->move(xApresMidi, yTravail);
    ComboBoxApresMidi->setGeometry(LabelApresMidi->geometry().right() + 1 + 5, yTravail - 1, largeurMax, pcg::HauteurCombo);
    const int32_t yCoche = yTravail + pcg::HauteurCombo + 4;
    CheckBoxUneDemiJourneeParJour->setGeometry(pcg::Marge, yCoche, std::max(largeur - 2 * pcg::Marge, 50), pcg::HauteurCombo);
    PanelPlagesLibresGaranties->setGeometry(0, PanelJoursEcourtesGarantis->geometry().bottom() + 1, largeur,
                                            yCoche + pcg::HauteurCombo + pcg::Marge);

    int32_t hauteur = 0;
    for (QWidget* p : {static_cast<QWidget*>(PanelMaximumHoraire), static_cast<QWidget*>(PanelJoursEcourtesGarantis),
                       static_cast<QWidget*>(PanelPlagesLibresGaranties)})
        if (!p->isHidden())
            hauteur += p->height();
    // As tall as its shown groups, without resizing again from its own resize.
    if (height() != hauteur + 25 && hauteur > 0)
        setFixedHeight(hauteur + 25);
}
