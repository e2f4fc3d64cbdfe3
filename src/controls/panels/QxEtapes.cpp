/*
 * Lays out a title and one label per step in a column, with optional check boxes, and rebuilds
 * that column whenever the text, spacing, mode or size changes. Most setters store their value and
 * call MiseEnPage, which matches the label and box lists to FEtapes, measures the texts and places
 * everything. New labels copy the title's settings, so the title is created first. The highlight
 * lives in a bit set of step indexes, apart from the labels, and is painted onto them again after
 * each layout.
 */
#include "controls/panels/QxEtapes.h"

#include "framework/base/Exception.h"
#include "framework/services/QxConstantes.h"

// Font, palette and colour are set before CreerLibelle, because the new label copies all three
// from the panel.
TQxCustomEtapes::TQxCustomEtapes(QWidget* parent)
    : TQxCustomPanelArrondi(parent), FCouleurEtapeSelectionnee(JeuCouleursParDefaut().Couleurs[0])
{
    SetBorderWidth(0);
    QFont police(QStringLiteral("Arial"), 8);
    police.setBold(true);
    setFont(police);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    SetColor(JeuCouleursParDefaut().Couleurs[3]);
    FTitre = CreerLibelle();
}

TQxCustomEtapes::~TQxCustomEtapes() = default;

TQxLabel* TQxCustomEtapes::CreerLibelle()
{
    // The spacing is split between the label's position and its margins without losing a pixel: 7
    // gives h = 3, so 4 on the left and top and 3 on the right and bottom.
    const int32_t e = FEspacement;
    const int32_t h = e / 2;
    auto* label = new TQxLabel(this);
    label->setFont(font());
    label->setPalette(palette());
    label->SetColor(Color());
    label->move(h, label->y());
    label->Marges().SetLeft(e - h);
    label->Marges().SetRight(h);
    label->Marges().SetTop(e - h);
    label->Marges().SetBottom(h);
    label->SetLayout(TTextLayout::tlCenter);
    // FTitre is still null while the title itself is being made, so the title gets the defaults
    // and later labels follow it.
    if (FTitre != nullptr) {
        label->SetWordWrap(FTitre->WordWrap());
        label->SetAlignment(FTitre->Alignment());
    } else {
        label->SetWordWrap(true);
        label->SetAlignment(TAlignment::taLeftJustify);
    }
    label->resize(width() - e, label->height() + e);
    // A child added to a panel that is already on screen stays hidden until it is shown
    // explicitly.
    label->show();
    return label;
}

void TQxCustomEtapes::SetCaption(const QString& titre)
{
    FTitre->SetCaption(titre);
    MiseEnPage();
}

void TQxCustomEtapes::SetEtapes(const QStringList& etapes)
{
    FEtapes = etapes;
    MiseEnPage();
}

void TQxCustomEtapes::SetEspacement(int32_t espacement)
{
    if (espacement == FEspacement)
        return;
    const int32_t h = espacement / 2;
    auto ajuster = [&](TQxLabel* l) {
        // The height changes by the difference between new and old spacing, so FEspacement must
        // keep the old value until every label is adjusted.
        l->resize(width() - espacement, l->height() + espacement - FEspacement);
        l->move(h, l->y());
        l->Marges().SetLeft(espacement - h);
        l->Marges().SetRight(h);
        l->Marges().SetBottom(h);
        l->Marges().SetTop(espacement - h);
    };
    ajuster(FTitre);
    for (TQxLabel* l : FLibelles)
        ajuster(l);
    FEspacement = espacement;
    MiseEnPage();
}

void TQxCustomEtapes::SetProportionnel(bool p)
{
    if (p == FProportionnel)
        return;
    FProportionnel = p;
    MiseEnPage();
}

void TQxCustomEtapes::SetWordWrap(bool wrap)
{
    FTitre->SetWordWrap(wrap);
    for (TQxLabel* l : FLibelles)
        l->SetWordWrap(wrap);
    MiseEnPage();
}

void TQxCustomEtapes::SetAlignment(TAlignment a)
{
    FTitre->SetAlignment(a);
    for (TQxLabel* l : FLibelles)
        l->SetAlignment(a);
    // Alignment moves no label, so a repaint is enough.
    update();
}

void TQxCustomEtapes::SetAvecCheckbox(bool avec)
{
    if (avec == FAvecCheckbox)
        return;
    // Switching off deletes the boxes with their states; switching on again makes new ones, all
    // checked.
    FAvecCheckbox = avec;
    MiseEnPage();
}

int32_t TQxCustomEtapes::SelectionSimple() const
{
    if (FEtapes.isEmpty() || FEtapesSelectionnees.none())
        return -1;
    if (FEtapesSelectionnees.count() > 1)
        return -2;
    for (size_t i = 0; i < FEtapesSelectionnees.size(); ++i)
        if (FEtapesSelectionnees.test(i))
            return static_cast<int32_t>(i);
    return -1;
}

void TQxCustomEtapes::SetSelectionSimple(int32_t index)
{
    TEnsembleEtapes ensemble;
    // An index outside 0 to 255 leaves the set empty, so passing -1 clears the highlight.
    if (index >= 0 && index < 256)
        ensemble.set(static_cast<size_t>(index));
    if (ensemble == FEtapesSelectionnees)
        return;
    AffecterEtapesSelectionnees(ensemble);
}

void TQxCustomEtapes::CocherEtape(int32_t index, bool valeur)
{
    if (!FAvecCheckbox)
        // The text of the original class library, kept for the callers that show it.
        throw Exception("Checkboxes affectées sans avoir été activées");
    if (index < 0 || index >= static_cast<int32_t>(FCasesACocher.size()))
        return;
    TQxCustomCheckBox* boite = FCasesACocher[static_cast<size_t>(index)];
    if (boite->Checked() != valeur) {
        boite->SetChecked(valeur);
        update();
    }
}

bool TQxCustomEtapes::EtapeCochee(int32_t index) const
{
    if (FAvecCheckbox)
        return index >= 0 && index < static_cast<int32_t>(FCasesACocher.size()) &&
               FCasesACocher[static_cast<size_t>(index)]->Checked();
    // Without check boxes each existing step counts as checked; ToutesEtapesCochees agrees, since
    // its loop over an empty list gives true.
    return index >= 0 && index < FEtapes.size();
}

bool TQxCustomEtapes::ToutesEtapesCochees() const
{
    for (TQxCustomCheckBox* b : FCasesACocher)
        if (!b->Checked())
            return false;
    return true;
}

void TQxCustomEtapes::AffecterEtapesSelectionnees(const TEnsembleEtapes& etapes)
{
    // Bits are kept even for steps that don't exist yet; the next layout applies them once the
    // labels are there.
    FEtapesSelectionnees = etapes;
    AppliquerSelection();
    update();
}

void TQxCustomEtapes::AppliquerSelection()
{
    // The bound on i comes first because bitset::test throws beyond its size. Labels not in the
    // set get the panel's colour back.
    for (size_t i = 0; i < FLibelles.size(); ++i)
        FLibelles[i]->SetColor(i < 256 && FEtapesSelectionnees.test(i) ? FCouleurEtapeSelectionnee : Color());
}

void TQxCustomEtapes::MiseEnPage()
{
    const int32_t e = FEspacement;
    const int32_t nombre = static_cast<int32_t>(FEtapes.size());
    // Lists shrink and grow at the end only, so boxes keep their state by position: if the second
    // box is unchecked, it stays so when SetEtapes gives the second step another text.
    while (static_cast<int32_t>(FLibelles.size()) > nombre) {
        delete FLibelles.back();
        FLibelles.pop_back();
    }
    while (static_cast<int32_t>(FLibelles.size()) < nombre)
        FLibelles.push_back(CreerLibelle());
    for (int32_t i = 0; i < nombre; ++i)
        FLibelles[static_cast<size_t>(i)]->SetCaption(FEtapes[i]);
    if (FAvecCheckbox) {
        while (static_cast<int32_t>(FCasesACocher.size()) > nombre) {
            delete FCasesACocher.back();
            FCasesACocher.pop_back();
        }
        while (static_cast<int32_t>(FCasesACocher.size()) < nombre) {
            TQxCustomCheckBox* boite = CreerCaseACocher();
            boite->move(e / 2, boite->y());
            boite->SetCaption(QString());
            boite->CocherSansNotification(true);
            // Setting the parent hides a widget, hence the show that follows.
            boite->setParent(this);
            boite->show();
            FCasesACocher.push_back(boite);
        }
    } else {
        for (TQxCustomCheckBox* b : FCasesACocher)
            delete b;
        FCasesACocher.clear();
    }
    // With height 200, spacing 6 and three steps, the pitch is 203 / 4 = 50. The + 1 leaves room
    // for the title and avoids a division by zero without steps.
    const int32_t pas = FProportionnel ? (height() + e / 2) / (nombre + 1) : 0;
    FTitre->resize(width() - e, FTitre->height());
    // Auto-size is switched on to fit the text at the width just given, then off so that the
    // spacing can be added to the height.
    FTitre->SetAutoSize(true);
    FTitre->SetAutoSize(false);
    FTitre->setGeometry(FTitre->x(), e / 2, width() - e, FTitre->height() + e);
    int32_t y = FTitre->geometry().bottom() + 1;
    for (int32_t i = 0; i < nombre; ++i) {
        TQxLabel* l = FLibelles[static_cast<size_t>(i)];
        TQxCustomCheckBox* boite = FAvecCheckbox ? FCasesACocher[static_cast<size_t>(i)] : nullptr;
        const int32_t gauche = boite != nullptr ? boite->x() + boite->width() : e / 2;
        const int32_t largeur = boite != nullptr ? width() - e - gauche : width() - e;
        l->SetWordWrap(true);
        l->resize(largeur, l->height());
        l->SetAutoSize(true);
        l->SetAutoSize(false);
        // The pitch is a minimum: with a pitch of 50 and a title ending at 70, the first step
        // starts at 70, so labels don't overlap. A pitch of 0 simply stacks them.
        l->setGeometry(gauche, std::max(pas * (i + 1), y), largeur, l->height() + e);
        if (boite != nullptr)
            boite->move(boite->x(), l->y() + l->height() / 2 - boite->height() / 2);
        y = l->geometry().bottom() + 1;
    }
    AppliquerSelection();
    update();
}

void TQxCustomEtapes::resizeEvent(QResizeEvent* e)
{
    TQxCustomPanelArrondi::resizeEvent(e);
    MiseEnPage();
}
