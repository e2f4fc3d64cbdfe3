#include "controls/dialogs/QxReouvertureBases.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr size_t ElementsMaxBasesRecentes = 22;

QString LibelleBaseRecente(int32_t position, const std::string& chemin)
{
    const bool aligner = NombreBasesMemorisees >= 10 && position <= 9;
    return (aligner ? QStringLiteral(" %1:  %2") : QStringLiteral("%1:  %2"))
        .arg(position)
        .arg(QString::fromStdString(chemin));
}

} // namespace

CrochetsBasesRecentes& CrochetsDesBasesRecentes()
{
    static CrochetsBasesRecentes crochets;
    return crochets;
}

bool BaseAccessible(const std::string& chemin)
{
    std::error_code erreur;
    const fs::path fichier(chemin);
    if (fs::exists(fichier, erreur))
        return true;
    const fs::path dossier = fichier.parent_path();
    // Without its folder the base sits on a medium or a share that is not there now.
    return dossier.empty() ? false : !fs::is_directory(dossier, erreur);
}

void CreerMenuBasesRecentes(TElementsBasesRecentes& elements, QMenu* parent)
{
    for (size_t i = 0; i < elements.size() && i < ElementsMaxBasesRecentes && elements[i]; ++i)
        delete elements[i].data();
    elements.clear();
    if (parent == nullptr)
        return;
    const int32_t nombre = std::clamp<int32_t>(NombreBasesMemorisees, 0, NombreMaxBasesMemorisees);
    for (int32_t n = 1; n <= nombre; ++n) {
        auto* element = new TQxMenuItem(QString(), parent);
        element->Tag = n;
        element->setVisible(false);
        element->OnClick = [element] {
            if (const auto& clic = CrochetsDesBasesRecentes().SurBaseRecenteClick)
                clic(element);
        };
        parent->addAction(element);
        elements.emplace_back(element);
    }
    if (nombre > 0) {
        auto* separateur = new TQxMenuItem(QStringLiteral("-"), parent);
        parent->addAction(separateur);
        elements.emplace_back(separateur);
    }
    auto* parametrage =
        new TQxMenuItem(QString::fromStdString(TraduireCle("ReouvertureBasesParametrage")) + QStringLiteral("..."),
                        parent);
    parametrage->OnClick = [] { OuvrirParametrageBasesRecentes(); };
    parent->addAction(parametrage);
    elements.emplace_back(parametrage);
}

void ActualiserMenuBasesRecentes(TElementsBasesRecentes& elements)
{
    const int32_t nombre = std::clamp<int32_t>(NombreBasesMemorisees, 0, NombreMaxBasesMemorisees);
    auto element = [&](int32_t n) -> TQxMenuItem* {
        return n >= 1 && static_cast<size_t>(n) <= elements.size() ? elements[static_cast<size_t>(n - 1)].data()
                                                                   : nullptr;
    };
    int32_t position = 1;
    bool compacter = false;
    for (int32_t n = 1; n <= nombre; ++n) {
        const std::string chemin = LireBaseMemorisee(n);
        const bool montree = !chemin.empty() && chemin != " " && BaseAccessible(chemin);
        if (montree) {
            if (TQxMenuItem* e = element(position)) {
                e->setText(LibelleBaseRecente(position, chemin));
                e->setVisible(true);
            }
            ++position;
        } else {
            if (TQxMenuItem* e = element(n))
                e->setVisible(false);
            compacter = compacter || !chemin.empty();
        }
    }
    if (!compacter)
        return;
    // The reachable bases take slots 1, 2 ... in their order; the rest are emptied.
    for (int32_t k = 1; k <= nombre; ++k) {
        TQxMenuItem* e = element(k);
        const QString libelle = e != nullptr ? e->text() : QString();
        const qsizetype separation = libelle.indexOf(QStringLiteral(":  "));
        if (k < position && separation >= 0) {
            EcrireValeurSession("Base " + std::to_string(k), libelle.mid(separation + 3).toStdString());
        } else {
            EcrireValeurSession("Base " + std::to_string(k), " ");
            if (e != nullptr) {
                e->setVisible(false);
                e->setText(QString());
            }
        }
    }
}

void OuvrirParametrageBasesRecentes()
{
    TFicheNombreBases fiche;
    if (const auto& skin = CrochetsDesBasesRecentes().SkinDataParametrage)
        fiche.SetQxSkinData(skin());
    fiche.AfficherModal();
}

TFicheNombreBases::TFicheNombreBases(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    SetClientWidth(334);
    SetClientHeight(85);
    SetCaption(QString::fromStdString(TraduireCle("ReouvertureBasesParametrage")));

    PanelNombreBases = new TVokPanel(ZoneClient());
    PanelNombreBases->setGeometry(ZoneClient()->rect());
    QFont police(QStringLiteral("Arial"), 8);
    LabelNombreBases = new QLabel(QString::fromStdString(TraduireCle("ReouvertureBasesNBPrecedentesBases")),
                                  PanelNombreBases);
    LabelAfficherMenuRouvrir =
        new QLabel(QString::fromStdString(TraduireCle("ReouvertureBasesAfficherMenuRouvrir")), PanelNombreBases);
    for (QLabel* l : {LabelNombreBases, LabelAfficherMenuRouvrir}) {
        l->setFont(police);
        l->setWordWrap(true);
        l->setFixedWidth(250);
        l->adjustSize();
    }
    LabelNombreBases->move(16, 5);
    // The first text may wrap at this width: the second starts below it, whatever its number of lines.
    LabelAfficherMenuRouvrir->move(16, std::max(21, LabelNombreBases->geometry().bottom() + 2));
    ComboNombreBases = new TQxbsSkinComboBox(PanelNombreBases);
    ComboNombreBases->setGeometry(275, 9, 54, 20);
    ComboNombreBases->setEditable(false);
    BtnAnnuler = new TQxbsSkinButton(PanelNombreBases);
    BtnAnnuler->setGeometry(179, 51, 75, 26);
    BtnAnnuler->SetCaption(QString::fromStdString(TraduireCle("ReouvertureBasesAnnuler")));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnValider = new TQxbsSkinButton(PanelNombreBases);
    BtnValider->setGeometry(254, 51, 75, 26);
    BtnValider->SetCaption(QString::fromStdString(TraduireCle("ReouvertureBasesValider")));
    BtnValider->OnClick = [this](QObject*) { Valider(); };
    connect(ComboNombreBases, &QComboBox::currentIndexChanged, this, [this] { ActualiserBoutons(); });
}

void TFicheNombreBases::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    const QSignalBlocker blocage(ComboNombreBases);
    ComboNombreBases->Vider();
    for (int i = 1; i <= NombreMaxBasesMemorisees; ++i)
        ComboNombreBases->addItem(QString::number(i));
    ComboNombreBases->SelectionnerTexte(QString::number(NombreBasesMemorisees));
    ActualiserBoutons();
}

void TFicheNombreBases::ActualiserBoutons()
{
    const bool meme = ComboNombreBases->currentText().toInt() == NombreBasesMemorisees;
    BtnValider->setEnabled(!meme);
    if (meme) {
        BtnAnnuler->setFocus();
    } else {
        BtnAnnuler->SetCaption(QString::fromStdString(TraduireCle("ReouvertureBasesAnnuler")));
        BtnValider->setFocus();
    }
}

void TFicheNombreBases::Valider()
{
    NombreBasesMemorisees = ComboNombreBases->currentText().toInt();
    EcrireNombreBasesMemorisees();
    if (const auto& change = CrochetsDesBasesRecentes().SurNombreBasesChange)
        change();
    done(QDialog::Accepted);
}
