#include "controls/dialogs/QxMrFicheEditeur.h"

#include "controls/panels/QxPanelTitre.h"
#include "controls/skin/QxSkinPanel.h"

#include <QtWidgets/QLineEdit>

#include <algorithm>

TQxMrFicheEditeur::TQxMrFicheEditeur(QWidget* owner, const QString& fichierRTF, TQxbsSkinData* skin,
                                     TQxModeEditeur mode)
    : TQxCustomMrFiche(owner, QString(), ClasseCadre<TQxSkinCadreEditeur>(), skin)
{
    if (TQxSkinCadreEditeur* cadre = CadreEditeur())
        cadre->SetTypeEditeur(QxAide);
    // The close button alone closes it: no cross on the banner.
    SetBoutonFermerTitre(false);
    FixerMode(mode);
    if (!fichierRTF.isEmpty())
        ChargerFichier(fichierRTF);
}

TQxSkinCadreEditeur* TQxMrFicheEditeur::CadreEditeur() const
{
    return qobject_cast<TQxSkinCadreEditeur*>(Cadre());
}

void TQxMrFicheEditeur::FixerMode(TQxModeEditeur mode)
{
    if (TQxSkinCadreEditeur* cadre = CadreEditeur())
        cadre->SetMode(mode);
    if (mode == QxMConception) {
        if (FEditTitre == nullptr) {
            FEditTitre = new QLineEdit(Bandeau());
            FEditTitre->setObjectName(QStringLiteral("EditTitre"));
            FEditTitre->setFrame(false);
            FEditTitre->setFont(Bandeau()->font());
            QPalette palette = FEditTitre->palette();
            palette.setColor(QPalette::Base, Bandeau()->palette().color(QPalette::Window));
            FEditTitre->setPalette(palette);
            FEditTitre->setAutoFillBackground(false);
            FEditTitre->setText(Bandeau()->Caption());
            FEditTitre->show();
            PlacerEditTitre();
        }
    } else if (FEditTitre != nullptr) {
        Bandeau()->SetCaption(FEditTitre->text());
        delete FEditTitre;
        FEditTitre = nullptr;
    }
}

TQxModeEditeur TQxMrFicheEditeur::ModeCourant() const
{
    const TQxSkinCadreEditeur* cadre = CadreEditeur();
    return cadre != nullptr ? cadre->Mode() : QxMVisualisation;
}

void TQxMrFicheEditeur::ChargerFichier(const QString& nom)
{
    FNomFichier = nom;
    if (TQxSkinCadreEditeur* cadre = CadreEditeur())
        cadre->SetFichierRTF(nom);
    update();
}

QString TQxMrFicheEditeur::Caption() const
{
    return FEditTitre != nullptr ? FEditTitre->text() : Bandeau()->Caption();
}

void TQxMrFicheEditeur::SetCaption(const QString& texte)
{
    if (FEditTitre != nullptr)
        FEditTitre->setText(texte);
    TQxCustomMrFiche::SetCaption(texte);
    AjusterTailleAuCadre();
}

void TQxMrFicheEditeur::resizeEvent(QResizeEvent* e)
{
    TQxCustomMrFiche::resizeEvent(e);
    PlacerEditTitre();
}

void TQxMrFicheEditeur::PlacerEditTitre()
{
    if (FEditTitre == nullptr)
        return;
    // Over the banner's title, clear of its picture at the left.
    const QRect bandeau = Bandeau()->rect();
    const int32_t largeur = std::max(0, bandeau.width() - 32);
    FEditTitre->setMaximumWidth(largeur);
    FEditTitre->setGeometry(bandeau.left() + 24, bandeau.top() + 2, largeur, std::max(0, bandeau.height() - 2));
    FEditTitre->raise();
}

void TQxMrFicheEditeur::showEvent(QShowEvent* e)
{
    TQxCustomMrFiche::showEvent(e);
    PlacerEditTitre();
    PanneauClient()->update();
}
