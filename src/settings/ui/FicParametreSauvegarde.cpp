/*
 * Builds the backup and archiving page, shows the settings of the base record and writes changes
 * back as they are made. Two refresh methods copy InfosBase() to the controls, and the handlers
 * check the mode, store the value and refresh or notify. The archive handlers and setters end in
 * ArchivageModifie once a value is stored, whereas the backup handlers mark the base themselves.
 * FMiseEnPlace is raised while the page fills its own controls, so that the resulting signals are
 * not taken for user input. The path functions at the top fit the folder and file names into their
 * labels.
 */
#include "settings/ui/FicParametreSauvegarde.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/dialogs/VclDlgs.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/AncienFormat.h"
#include "datafile/OuvertureBase.h"
#include "framework/time/OutilDuree.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "settings/ui/ElementsPagesPreferences.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>

#include <initializer_list>

namespace pagesauvegarde {

// The last minute of a day counted from midnight: 23 * 60 + 59 = 1439.
constexpr int32_t MinutesMaxArchivage = 1439;
constexpr int32_t NombreMaxArchives = 30;
// Compared with a length in UTF-8 bytes, not in characters.
constexpr int LongueurMaxDossier = 255;

// The first folder of `dossier` ("/a/b/" or ".../a/b/") given way to "...".
QString CouperPremierDossier(QString dossier)
{
    // The leading slash is set aside and put back at the end, so a rooted path stays rooted:
    // "/a/b/" gives "/.../b/", and a second call gives "/.../".
    const bool racine = dossier.startsWith(QLatin1Char('/'));
    if (racine)
        dossier.remove(0, 1);
    // An ellipsis left by an earlier cut is removed first; otherwise it would count as the first
    // folder and the text would come back unchanged.
    if (dossier.startsWith(QLatin1String(".../")))
        dossier.remove(0, 4);
    // With no folder left the result is empty, or "/" alone for a rooted path. MinimiserChemin
    // relies on this to detect that nothing more can be cut.
    const qsizetype p = dossier.indexOf(QLatin1Char('/'));
    dossier = p >= 0 ? QLatin1String(".../") + dossier.mid(p + 1) : QString();
    return racine ? QLatin1Char('/') + dossier : dossier;
}

// A panel that shows a value and opens its entry on a double click. The action is a plain function
// set by the page, and nothing happens while it is empty or the panel is disabled.
class TPanelEntree : public TVokPanel {
public:
    using TVokPanel::TVokPanel;
    std::function<void()> SurDoubleClic;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        if (SurDoubleClic && isEnabled())
            SurDoubleClic();
    }
};

// Raises a flag for the length of a scope, early returns included. The destructor restores the
// former value and not false, so guards can nest: a refresh called from the constructor leaves the
// flag raised for the rest of the constructor.
struct GardeBool {
    explicit GardeBool(bool& b) : B(b), Avant(b) { B = true; }
    ~GardeBool() { B = Avant; }
    bool& B;
    bool Avant;
};

} // namespace pagesauvegarde

using namespace pagesauvegarde;

// Only the folder part is cut, one folder per turn, until the text fits. "/home/a/f.x" becomes
// "/.../a/f.x", "/.../f.x", ".../f.x" and at last "f.x". The file name is never cut, so the result
// can still be wider than asked. A path without a slash has no folder part and comes back whole.
QString MinimiserChemin(const QString& chemin, const QFontMetrics& metriques, int32_t largeur)
{
    const qsizetype barre = chemin.lastIndexOf(QLatin1Char('/'));
    QString dossier = chemin.left(barre + 1);
    const QString nom = chemin.mid(barre + 1);
    QString resultat = chemin;
    while (!dossier.isEmpty() && metriques.horizontalAdvance(resultat) > largeur) {
        // Taken apart because CouperPremierDossier would turn "/.../" into "/", which would show
        // the file as lying directly in the root.
        if (dossier == QLatin1String("/.../")) {
            dossier = QStringLiteral(".../");
        } else {
            // The root alone cannot be cut: it goes, or the loop would never end.
            const QString coupe = CouperPremierDossier(dossier);
            dossier = coupe == dossier ? QString() : coupe;
        }
        resultat = dossier + nom;
    }
    return resultat;
}

QString RaccourcirChemin(const QString& chemin, const QFontMetrics& metriques, int32_t largeur)
{
    const QString minimise = MinimiserChemin(chemin, metriques, largeur);
    // The minimised text is enough when it still starts at the root, or when the path had no root
    // to lose.
    if (minimise.startsWith(QLatin1Char('/')) || !chemin.startsWith(QLatin1Char('/')))
        return minimise;
    // A file directly in the root has no folder to hide, so it takes "/" in front; other paths
    // take "/.../" to show that folders were left out.
    const bool aLaRacine = chemin.lastIndexOf(QLatin1Char('/')) == 0;
    const QString prefixe = aLaRacine ? QStringLiteral("/") : QStringLiteral("/.../");
    const qsizetype l = minimise.size();
    const qsizetype m = l / 2;
    QString candidat;
    // Each turn drops i - 1 characters around the middle. For 20 characters, m is 10: i = 4 keeps
    // the first 8 and the text from position 11, and i = 6 keeps 7 and the text from 12. The test
    // i == 4 makes the loop run once even for a very short text, so the candidate is always set.
    // If no candidate fits, the last one is returned although it is too wide.
    for (qsizetype i = 4; i == 4 || i <= l - 5; i += 2) {
        // Both bounds are clamped for short texts: with 3 characters, m - 2 would be -1.
        const qsizetype gauche = std::max<qsizetype>(m - i / 2, 0);
        const qsizetype droite = std::min<qsizetype>(m + i / 2 - 1, l);
        candidat = minimise.left(gauche) + QLatin1String("...") + minimise.mid(droite);
        if (metriques.horizontalAdvance(prefixe + candidat) < largeur)
            break;
    }
    return prefixe + candidat;
}

TFicheParametreSauvegarde::TFicheParametreSauvegarde(QWidget* owner) : TQxSkinFrame(owner)
{
    // Held until the constructor ends, across both refreshes and the connections.
    GardeBool garde(FMiseEnPlace);
    setObjectName(QStringLiteral("FicheParametreSauvegarde"));
    resize(744, 470);
    LabelTitre = CreerTitrePage(this, "FicParametrePreferencesSauvegardeTitre");
    // The label is sized to its text at once because controls placed to its right read its width,
    // which changes with the translation.
    const auto libelle = [](QWidget* parent, const QString& texte, int32_t x, int32_t y) {
        auto* l = new QLabel(texte, parent);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    // The panel's rectangle is in its parent's coordinates; the entry methods later reuse it to
    // open the entry exactly over the panel.
    const auto panneau = [](QWidget* parent, const char* nom, QRect rect, std::function<void()> dbl) {
        auto* p = new TPanelEntree(parent);
        p->setObjectName(QString::fromLatin1(nom));
        p->setGeometry(rect);
        p->SetBevelOuter(TBevelCut::bvLowered);
        p->SurDoubleClic = std::move(dbl);
        return p;
    };

    GroupBoxSauvegardeAuto = new TQxSkinCheckBoxGroupBox(this);
    GroupBoxSauvegardeAuto->setObjectName(QStringLiteral("GroupBoxSauvegardeAuto"));
    GroupBoxSauvegardeAuto->setGeometry(10, 30, 724, 110);
    GroupBoxSauvegardeAuto->SetCaption(TexteTraduit("FicParametrePreferencesSauvegardeActiverSauvegarde"));
    PanelSauveAuto = new TVokPanel(GroupBoxSauvegardeAuto);
    PanelSauveAuto->SetBevelOuter(TBevelCut::bvNone);
    PanelSauveAuto->setGeometry(4, 20, 716, 84);
    LabelDestinationSauvegarde =
        libelle(PanelSauveAuto, TexteTraduit("FicParametrePreferencesSauvegardeFichierSauvegarde"), 6, 4);
    LabelEnregistrement = new QLabel(PanelSauveAuto);
    LabelEnregistrement->setObjectName(QStringLiteral("LabelEnregistrement"));
    LabelEnregistrement->setGeometry(6, 24, 700, 18);
    LabelFrequenceSauvegarde =
        libelle(PanelSauveAuto, TexteTraduit("FicParametrePreferencesSauvegardeFrequenceSauvegarde"), 6, 54);
    ComboDelaiSauvegarde = new TQxbsSkinComboBox(PanelSauveAuto);
    ComboDelaiSauvegarde->setObjectName(QStringLiteral("ComboDelaiSauvegarde"));
    ComboDelaiSauvegarde->setGeometry(LabelFrequenceSauvegarde->x() + LabelFrequenceSauvegarde->width() + 10,
                                      LabelFrequenceSauvegarde->y() - 1, 90, 20);
    // The position in this list is the code stored in FrequenceSauvegarde, so changing the order
    // would change the meaning of saved values.
    for (const char* cle : {"FicParamPrefGenerales05Min", "FicParamPrefGenerales10Min", "FicParamPrefGenerales30Min",
                            "FicParamPrefGenerales1h"})
        ComboDelaiSauvegarde->addItem(TexteTraduit(cle));

    GroupBoxArchivageAuto = new TQxSkinCheckBoxGroupBox(this);
    GroupBoxArchivageAuto->setObjectName(QStringLiteral("GroupBoxArchivageAuto"));
    GroupBoxArchivageAuto->setGeometry(10, 150, 724, 200);
    GroupBoxArchivageAuto->SetCaption(TexteTraduit("FicParametrePreferencesSauvegardeActiverArchivage"));
    const auto boite = [this](const char* nom, const char* cle, int32_t y) {
        auto* c = new TQxSkinCheckBox(GroupBoxArchivageAuto);
        c->setObjectName(QString::fromLatin1(nom));
        c->move(10, y);
        c->SetCaption(TexteTraduit(cle));
        return c;
    };
    CBArchivageALOuverture = boite("CBArchivageALOuverture", "FicParametrePreferencesSauvegardeAChaqueOuverture", 24);
    CBArchivageQuotidien = boite("CBArchivageQuotidien", "FicParametrePreferencesSauvegardeFrequenceArchivage", 50);
    // Placed after the daily box whose width it reads, and the label that follows is placed from
    // this panel in turn, so the three must be created in this order.
    PanelSaisieArchivageHeure =
        panneau(GroupBoxArchivageAuto, "PanelSaisieArchivageHeure",
                QRect(CBArchivageQuotidien->x() + CBArchivageQuotidien->width() + 6, 48, 60, 20),
                [this] { PanelSaisieArchivageHeureDblClick(); });
    LabelSuiteCBArchivage =
        libelle(GroupBoxArchivageAuto, TexteTraduit("FicParametrePreferencesSauvegardeArchivageSiOuvert"),
                PanelSaisieArchivageHeure->x() + PanelSaisieArchivageHeure->width() + 6, 51);
    CBArchivageUneFoisALOuverture =
        boite("CBArchivageUneFoisALOuverture", "FicParametrePreferencesSauvegardePremiereOuverture", 76);
    LabelArchivageRepertoire =
        libelle(GroupBoxArchivageAuto, TexteTraduit("FicParametrePreferencesSauvegardeRepertoireArchivage"), 10, 108);
    LabelRepertoireArchivage = new QLabel(GroupBoxArchivageAuto);
    LabelRepertoireArchivage->setObjectName(QStringLiteral("LabelRepertoireArchivage"));
    LabelRepertoireArchivage->setGeometry(10, 128, 580, 18);
    BtnParcourir = new TQxbsSkinButton(GroupBoxArchivageAuto);
    BtnParcourir->setObjectName(QStringLiteral("BtnParcourir"));
    BtnParcourir->setGeometry(600, 124, 110, 24);
    BtnParcourir->SetCaption(TexteTraduit("FicParametrePreferencesSauvegardeParcourir"));
    LabelNombreArchive =
        libelle(GroupBoxArchivageAuto, TexteTraduit("FicParametrePreferencesSauvegardeNombreArchives"), 10, 164);
    PanelSaisieNbreArchive =
        panneau(GroupBoxArchivageAuto, "PanelSaisieNbreArchive",
                QRect(LabelNombreArchive->x() + LabelNombreArchive->width() + 8, 160, 40, 20),
                [this] { PanelSaisieNbreArchiveDblClick(); });

    // The controls are filled before any handler is connected. Later refreshes run with the
    // handlers in place and count on the guard instead.
    ActualiserSauvegarde();
    ActualiserPanelArchivage();

    GroupBoxSauvegardeAuto->SetOnCBClick([this](QObject*) { CheckSauvegardeAutoClick(); });
    // Qt emits this signal for changes made by code as well as by the user, which is why
    // ComboDelaiSauvegardeChange tests FMiseEnPlace first.
    connect(ComboDelaiSauvegarde, &QComboBox::currentIndexChanged, this, [this] { ComboDelaiSauvegardeChange(); });
    GroupBoxArchivageAuto->SetOnCBClick([this](QObject*) { CheckArchivageAutoClick(); });
    CBArchivageALOuverture->OnClick = [this](QObject*) { CBArchivageClick(MomentArchivage::AChaqueOuverture); };
    CBArchivageQuotidien->OnClick = [this](QObject*) { CBArchivageClick(MomentArchivage::ChaqueJour); };
    CBArchivageUneFoisALOuverture->OnClick = [this](QObject*) {
        CBArchivageClick(MomentArchivage::PremiereOuvertureDuJour);
    };
    BtnParcourir->OnClick = [this](QObject*) { BtnParcourirClick(); };
}

void TFicheParametreSauvegarde::ActualiserSauvegarde()
{
    GardeBool garde(FMiseEnPlace);
    const TypeInfosBase& infos = InfosBase();
    const bool consultation = ::ModeConsultation();
    GroupBoxSauvegardeAuto->SetCBChecked(infos.SauvegardeAutomatique);
    GroupBoxSauvegardeAuto->setEnabled(!consultation);
    LabelDestinationSauvegarde->setEnabled(!consultation);
    LabelFrequenceSauvegarde->setEnabled(!consultation);
    // The panel follows the stored option alone; in consultation mode it is disabled through its
    // parent group anyway.
    PanelSauveAuto->setEnabled(infos.SauvegardeAutomatique);
    const QString fichier = QString::fromStdString(CheminCopieTemporaire());
    const QString court = RaccourcirChemin(fichier, LabelEnregistrement->fontMetrics(), LabelEnregistrement->width());
    LabelEnregistrement->setText(court);
    // The tooltip gives the full path only when the label shows a shortened one.
    LabelEnregistrement->setToolTip(court != fichier ? fichier : QString());
    // A stored code outside 0 to 3 is shown as the nearest entry, 7 as the last one for instance.
    // The record itself is not corrected, since the guard blocks the handler.
    ComboDelaiSauvegarde->setCurrentIndex(std::clamp<int>(infos.FrequenceSauvegarde, 0, 3));
    const bool actif = infos.SauvegardeAutomatique && !consultation;
    ComboDelaiSauvegarde->setEnabled(actif);
    QPalette palette = ComboDelaiSauvegarde->palette();
    // Set without a colour group, so the same colour applies to the active, inactive and disabled
    // states; it must be set again at each refresh to follow the option.
    palette.setColor(QPalette::Text, actif ? Qt::black : Qt::gray);
    palette.setColor(QPalette::ButtonText, actif ? Qt::black : Qt::gray);
    ComboDelaiSauvegarde->setPalette(palette);
}

void TFicheParametreSauvegarde::ActualiserPanelArchivage()
{
    GardeBool garde(FMiseEnPlace);
    const TypeInfosBase& infos = InfosBase();
    const bool consultation = ::ModeConsultation();
    const bool actif = !consultation && infos.ArchivageAutomatique;
    GroupBoxArchivageAuto->setEnabled(!consultation);
    GroupBoxArchivageAuto->SetCBChecked(infos.ArchivageAutomatique);
    CBArchivageALOuverture->CocherSansNotification((infos.MomentsArchivage & MomentArchivage::AChaqueOuverture) != 0);
    CBArchivageQuotidien->CocherSansNotification((infos.MomentsArchivage & MomentArchivage::ChaqueJour) != 0);
    CBArchivageUneFoisALOuverture->CocherSansNotification(
        (infos.MomentsArchivage & MomentArchivage::PremiereOuvertureDuJour) != 0);
    PanelSaisieArchivageHeure->SetCaption(QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes(infos.HeureArchivage)));
    // The folder the archives go to on this machine, which a base brought from elsewhere may not name.
    const QString dossier = QString::fromStdString(DossierArchivesEffectif());
    const QString court = RaccourcirChemin(dossier, LabelRepertoireArchivage->fontMetrics(), LabelRepertoireArchivage->width());
    LabelRepertoireArchivage->setText(court);
    LabelRepertoireArchivage->setToolTip(court != dossier ? dossier : QString());
    PanelSaisieNbreArchive->SetCaption(QString::number(infos.NombreArchives));
    // These depend on the archiving option, which the group's own enabled state does not reflect:
    // the group stays enabled so that its box can be ticked again.
    for (QWidget* c : std::initializer_list<QWidget*>{CBArchivageALOuverture, CBArchivageQuotidien,
                                                      CBArchivageUneFoisALOuverture, LabelSuiteCBArchivage,
                                                      LabelArchivageRepertoire, LabelRepertoireArchivage, BtnParcourir,
                                                      LabelNombreArchive, PanelSaisieNbreArchive})
        c->setEnabled(actif);
    // The hour has a meaning only for the daily archive, so its panel also needs that bit and is
    // kept out of the list above.
    PanelSaisieArchivageHeure->setEnabled(actif && (infos.MomentsArchivage & MomentArchivage::ChaqueJour) != 0);
}

void TFicheParametreSauvegarde::CheckSauvegardeAutoClick()
{
    if (FMiseEnPlace)
        return;
    TypeInfosBase& infos = InfosBase();
    const bool active = GroupBoxSauvegardeAuto->CBChecked();
    // A refused or unchanged value still refreshes the page, so the box shows what is stored.
    if (::ModeConsultation() || active == infos.SauvegardeAutomatique)
        return ActualiserSauvegarde();
    // The option is stored before the timer call, which is not given the new value.
    infos.SauvegardeAutomatique = active;
    ArmerTimerSauvegarde();
    ActualiserSauvegarde();
    // Kept with the base: marked so that closing offers to save it.
    MarquerBaseModifiee();
}

void TFicheParametreSauvegarde::ComboDelaiSauvegardeChange()
{
    if (FMiseEnPlace)
        return;
    const int32_t code = ComboDelaiSauvegarde->currentIndex();
    // An index of -1 means that the combo has no selection, and it must not reach the setting.
    // Choosing the current interval again does not mark the base.
    if (::ModeConsultation() || !InfosBase().SauvegardeAutomatique || code < 0 || code == InfosBase().FrequenceSauvegarde)
        return ActualiserSauvegarde();
    FixerIntervalleSauvegarde(code, false);
    MarquerBaseModifiee();
}

// The common end of the archive changes. The new value must already be in the record, because the
// refresh reads it from there.
void TFicheParametreSauvegarde::ArchivageModifie()
{
    ActualiserPanelArchivage();
    ParametresArchivageModifies();
}

void TFicheParametreSauvegarde::CheckArchivageAutoClick()
{
    if (FMiseEnPlace)
        return;
    if (::ModeConsultation())
        return ActualiserPanelArchivage();
    // Turning archiving off leaves the moments, hour, folder and count in the record, so they come
    // back when it is turned on again.
    InfosBase().ArchivageAutomatique = GroupBoxArchivageAuto->CBChecked();
    ArchivageModifie();
}

void TFicheParametreSauvegarde::CBArchivageClick(uint8_t bit)
{
    if (FMiseEnPlace)
        return;
    if (::ModeConsultation() || !InfosBase().ArchivageAutomatique)
        return ActualiserPanelArchivage();
    // The argument is a mask, not a position, and a value other than the first two falls to the
    // last box. With moments at 5, unticking the box of bit 4 leaves 1.
    const TQxSkinCheckBox* boite = bit == MomentArchivage::AChaqueOuverture ? CBArchivageALOuverture
                                   : bit == MomentArchivage::ChaqueJour     ? CBArchivageQuotidien
                                                                            : CBArchivageUneFoisALOuverture;
    uint8_t& moments = InfosBase().MomentsArchivage;
    moments = boite->Checked() ? uint8_t(moments | bit) : uint8_t(moments & ~bit);
    // The refresh here also enables or disables the hour panel when the daily bit has changed.
    ArchivageModifie();
}

void TFicheParametreSauvegarde::PanelSaisieArchivageHeureDblClick()
{
    // The entry starts from the stored hour and changes only this local copy; FixerHeureArchivage
    // checks the mode and range again before storing it.
    int32_t minutes = InfosBase().HeureArchivage;
    if (SaisirDuree(PanelSaisieArchivageHeure->parentWidget(), PanelSaisieArchivageHeure->geometry(), true, false,
                    false, 0, 0, MinutesMaxArchivage, minutes))
        FixerHeureArchivage(minutes);
}

void TFicheParametreSauvegarde::PanelSaisieNbreArchiveDblClick()
{
    std::string texte = std::to_string(InfosBase().NombreArchives);
    TypeToucheDeValidation touche{};
    if (!SaisirNombre(PanelSaisieNbreArchive->parentWidget(), TypeDonnee::Entier, PanelSaisieNbreArchive->geometry(), "99",
                      false, true, true, nullptr, touche, texte, false))
        return;
    // Text that is not a whole number is dropped here. The limit of 30 is applied by
    // FixerNombreArchives, so 45 is read but ignored, and the panel keeps showing the old count.
    bool lu = false;
    const int32_t nombre = QString::fromStdString(texte).trimmed().toInt(&lu);
    if (lu)
        FixerNombreArchives(nombre);
}

void TFicheParametreSauvegarde::BtnParcourirClick()
{
    if (::ModeConsultation() || !InfosBase().ArchivageAutomatique)
        return;
    TChoixRepertoireDialog dialogue(this);
    dialogue.setWindowTitle(TexteTraduit("FicParametrePreferencesSauvegardeTitreParcourir"));
    dialogue.SetLabelToButtonAction(TexteTraduit("FicParametrePreferencesSauvegardeValider"));
    // The dialog starts in the folder really used on this machine, the one the label shows.
    // Cancelling leaves the record as it is.
    if (dialogue.Execute(QString::fromStdString(DossierArchivesEffectif())))
        FixerDossierArchives(dialogue.FullPath());
}

void TFicheParametreSauvegarde::FixerHeureArchivage(int32_t minutes)
{
    // An out-of-range hour is refused, not brought back to the nearest limit; 0 is accepted and
    // means midnight. An unchanged hour sends no notification.
    if (::ModeConsultation() || minutes < 0 || minutes > MinutesMaxArchivage || minutes == InfosBase().HeureArchivage)
        return;
    InfosBase().HeureArchivage = minutes;
    ArchivageModifie();
}

void TFicheParametreSauvegarde::FixerNombreArchives(int32_t nombre)
{
    // At least one archive must be kept, so 0 is refused like a negative count.
    if (::ModeConsultation() || nombre < 1 || nombre > NombreMaxArchives || nombre == InfosBase().NombreArchives)
        return;
    InfosBase().NombreArchives = nombre;
    ArchivageModifie();
}

void TFicheParametreSauvegarde::FixerDossierArchives(const QString& dossier)
{
    if (::ModeConsultation())
        return;
    QString d = dossier;
    // Trailing slashes are removed so that one folder has one spelling: "/a/b//" becomes "/a/b".
    // The size test keeps "/" itself from becoming empty.
    while (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    // The record keeps 255 bytes at most; a longer folder would be cut and name another place.
    const std::string nouveau = d.toStdString();
    // An accented letter takes two bytes in UTF-8, so 130 of them make 260 bytes and are refused
    // though they are under 255 characters. The comparison uses the folder named in the record,
    // not the effective one, so the folder shown can still be stored when the record names
    // another.
    if (d.isEmpty() || nouveau.size() > size_t(LongueurMaxDossier) || nouveau == InfosBase().DossierArchives)
        return;
    InfosBase().DossierArchives = nouveau;
    ArchivageModifie();
}
