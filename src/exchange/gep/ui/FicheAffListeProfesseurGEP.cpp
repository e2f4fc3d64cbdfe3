#include "exchange/gep/ui/FicheAffListeProfesseurGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"

#include "controls/QxSkinListe.h"
#include "controls/QxSkinPanel.h"
#include "controls/QxSkinPanelTitre.h"
#include "controls/VclListe.h"
#include "controls/VokStringList.h"
#include "controls/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/translation/Dictionnaire.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fiche_aff_liste_professeur_gep {

QPointer<TFormAffichageVOK> Instance;
bool Affichee = false;

constexpr uint8_t GenreProfesseurs = 2;
constexpr std::array<int32_t, 7> Necessaires = {175, 205, 265, 335, 400, 465, 530};
constexpr std::array<int32_t, 7> LargeursColonne = {70, 85, 115, 150, 182, 214, 256};

size_t Indice(const TypeTailleAffichage& t) { return size_t(std::clamp<int32_t>(t.EtapeLargeur, 1, 7) - 1); }

} // namespace fiche_aff_liste_professeur_gep
namespace falpg = fiche_aff_liste_professeur_gep;

int32_t LargeurNecessaireProfesseursGEP(int32_t taille)
{
    return taille >= 1 && taille <= 7 ? falpg::Necessaires[size_t(taille - 1)] : 0;
}

TFicheAffListeProfesseurGEP::TFicheAffListeProfesseurGEP(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(falpg::Instance);
    setWindowTitle(QString::fromStdString(TraduireCle("FicGepTitreCorrespondancesGEP") + " " + NomLogicielGestion(0)));
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelProfesseurGEP"));
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("TitreListeProfesseurGEP"));
    FDonneesExportees = new QLabel(FPanel);
    FDonneesExportees->setObjectName(QStringLiteral("DonneesExportees"));
    FPanelFenetre = new TQxSkinPanel(FPanel);
    FPanelFenetre->setObjectName(QStringLiteral("PanelFenetreProfesseurGEP"));
    FListe = new TQxSkinListe(FPanelFenetre);
    FListe->setObjectName(QStringLiteral("ListeProfesseurGEP"));
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    FListe->Liste()->SetDefaultRowHeight(19);
    const auto acceder = [this](QObject*, TListCoord cellule) {
        FLigneCourante = uint32_t(std::max(cellule.Y, 1) - 1);
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const std::string nom = FListe->Liste()->NomColonneVisible(int32_t(colonne));
        return nom == "1" && ligne >= 1 && ligne <= FLignes.size() ? NomProfesseurGEP(FLignes[ligne - 1]) : std::string();
    };
    FPanel->hide();
}

TFicheAffListeProfesseurGEP::~TFicheAffListeProfesseurGEP()
{
    if (falpg::Instance == this)
        falpg::Instance = nullptr;
}

void TFicheAffListeProfesseurGEP::Entrer()
{
    falpg::Affichee = true;
    Actualiser(0);
}

void TFicheAffListeProfesseurGEP::Sortir()
{
    FLignes.clear();
    falpg::Affichee = false;
}

void TFicheAffListeProfesseurGEP::Actualiser(int32_t)
{
    FEtablissement = EtablissementGEPCourant();
    FLignes.clear();
    if (void* h = cadre::Handle(TableProfesseurGEP)) {
        XiPositionGuard garde(h);
        ParcourirProfesseursGEPDEtablissement(FEtablissement, [&] {
            FLignes.push_back(XiNumeroCourant(h));
            return false;
        });
    }
    FListe->SupprimerColonnes();
    for (const bool prenom : {false, true}) {
        FListe->AjouterColonne(
            prenom ? "2" : "1", 40,
            [prenom](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                QPainter* p = l->Canvas();
                if (p == nullptr)
                    return;
                p->save();
                QFont gras = p->font();
                gras.setBold(true);
                p->setFont(gras);
                EcrireTexteCellule(*p, rect, 2, 2,
                                   QString::fromStdString(TraduireCle(prenom ? "FicGepTitreListePrenomRessource"
                                                                             : "FicGepTitreListeNomRessource")),
                                   DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
                p->restore();
            },
            nullptr,
            [this, prenom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                QPainter* p = l->Canvas();
                const int32_t i = ligne - l->FixedRows();
                if (p == nullptr || i < 0 || i >= int32_t(FLignes.size()))
                    return;
                const uint32_t gep = FLignes[size_t(i)];
                const std::string texte = prenom ? PrenomProfesseurGEP(gep) : NomProfesseurGEP(gep);
                DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
            },
            nullptr, "");
    }
    FTitre->SetCaption(QString::fromStdString(TraduireCle("FicGepTitreListeProfesseurs") + " " + NomLogicielGestion(0)));
    FDonneesExportees->setText(QString::fromStdString(TexteDonneesGEPExportees()));
    // The teacher list beside it shows the same establishment's matches.
    if (const auto& liste = InfosGenre(falpg::GenreProfesseurs).Affichage)
        liste->Actualiser(true);
    FListe->InitialiserLignes(int32_t(FLignes.size()), 2, 0);
    Disposer();
}

void TFicheAffListeProfesseurGEP::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    largeur = std::min(largeur, LargeurNecessaireProfesseursGEP(tailles.EtapeLargeur));
}

void TFicheAffListeProfesseurGEP::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    FPanel->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                        std::max(0, rectangle.Bas - rectangle.Haut));
    FPanel->show();
    Disposer();
}

void TFicheAffListeProfesseurGEP::Disposer()
{
    const int32_t largeurForme = FPanel->width();
    int32_t colonne = falpg::LargeursColonne[falpg::Indice(FTailles)];
    // Narrower than the form: both columns widened alike to fill it.
    const int32_t bord = 4;
    if (2 * colonne + bord < largeurForme)
        colonne = (largeurForme - bord) / 2;
    if (FListe->Liste()->ColCount() >= 2) {
        FListe->AffecterLargeurColonneNommee("1", colonne);
        FListe->AffecterLargeurColonneNommee("2", colonne);
    }
    const int32_t largeurListe = 2 * colonne + bord;
    FTitre->setGeometry(0, 0, largeurForme, 20);
    FDonneesExportees->setGeometry(0, 22, 500, 20);
    const int32_t haut = 44;
    FPanelFenetre->setGeometry(0, haut, largeurListe, std::max(0, FPanel->height() - haut - 8));
    FListe->setGeometry(0, 0, FPanelFenetre->width(), FPanelFenetre->height());
}

void InscrireFicheAffListeProfesseurGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffListeProfesseurGEP", [] { return std::make_unique<TFicheAffListeProfesseurGEP>(); });
}
