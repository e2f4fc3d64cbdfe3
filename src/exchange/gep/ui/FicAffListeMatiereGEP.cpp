#include "exchange/gep/ui/FicAffListeMatiereGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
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
#include "framework/containers/ScalairesTableaux.h"
#include "framework/translation/Dictionnaire.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fic_aff_liste_matiere_gep {

QPointer<TFormAffichageVOK> Instance;
bool Affichee = false;

constexpr uint8_t GenreMatieres = 1;
constexpr int32_t IndexCodesMEF = 3;
constexpr std::array<int32_t, 7> Necessaires = {255, 280, 320, 390, 445, 450, 555};
constexpr std::array<int32_t, 7> Matiere1 = {50, 50, 50, 60, 65, 70, 75};
constexpr std::array<int32_t, 7> Matiere2 = {65, 65, 75, 120, 170, 217, 264};
constexpr std::array<int32_t, 7> MEF12 = {50, 50, 50, 100, 85, 85, 75};
constexpr std::array<int32_t, 7> MEF3 = {35, 50, 50, 50, 50, 50, 53};
constexpr std::array<int32_t, 7> Hauteurs = {16, 17, 18, 19, 19, 19, 20};

size_t Indice(const TypeTailleAffichage& t) { return size_t(std::clamp<int32_t>(t.EtapeLargeur, 1, 7) - 1); }

std::string LibelleOuLong(uint32_t matiere)
{
    std::string libelle = LibelleMatiereGEP(matiere);
    return libelle.empty() ? LibelleLongMatiereGEP(matiere) : libelle;
}

void DessinerTitre(QPainter& p, const QRect& rect, const std::string& texte)
{
    p.save();
    QFont gras = p.font();
    gras.setBold(true);
    p.setFont(gras);
    EcrireTexteCellule(p, rect, 2, 2, QString::fromStdString(texte), DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p.restore();
}

int32_t ComparerMEF(const TLigneMEFMatiereGEP& l, const std::string& code, const std::string& code2)
{
    const int32_t c = ComparerChainesSansCasse(l.Code, code);
    return c != 0 ? c : ComparerChainesSansCasse(l.Code2, code2);
}

} // namespace fic_aff_liste_matiere_gep
namespace falmg = fic_aff_liste_matiere_gep;

int32_t LargeurNecessaireMatieresGEP(int32_t taille)
{
    return taille >= 1 && taille <= 7 ? falmg::Necessaires[size_t(taille - 1)] : 0;
}

std::vector<uint32_t> LignesMatieresGEP(uint32_t etablissement)
{
    std::vector<uint32_t> lignes;
    void* h = cadre::Handle(TableMatiereGEP);
    if (h == nullptr)
        return lignes;
    XiPositionGuard garde(h);
    PourChaqueMatiereGEPDEtablissement(etablissement, [&] {
        lignes.push_back(XiNumeroCourant(h));
        return false;
    });
    return lignes;
}

std::vector<TLigneMEFMatiereGEP> LignesMEFDeLaMatiere(uint32_t matiereGEP)
{
    std::vector<TLigneMEFMatiereGEP> lignes;
    void* mefs = cadre::Handle(TableMEFGEP);
    void* relations = cadre::Handle(TableRelationMatiereMEFGEP);
    if (mefs == nullptr || relations == nullptr || matiereGEP == 0)
        return lignes;
    XiPositionGuard gardeMEF(mefs), gardeRelation(relations);
    PourChaqueMEFGEPDeMatiereGEP(matiereGEP, [&] {
        const uint8_t modalite = cadre::Article<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP)->ModaliteDElection;
        const auto* mef = cadre::Article<TMEFGEP>(TableMEFGEP);
        const std::string code = CodeMEFGEPCourant(), code2 = Code2MEFGEPCourant();
        auto ligne = std::lower_bound(lignes.begin(), lignes.end(), 0, [&](const TLigneMEFMatiereGEP& l, int) {
            return falmg::ComparerMEF(l, code, code2) < 0;
        });
        if (ligne == lignes.end() || falmg::ComparerMEF(*ligne, code, code2) != 0)
            ligne = lignes.insert(
                ligne, {code, cadre::LireTexte(mef, offsetof(TMEFGEP, LibelleLong), sizeof mef->LibelleLong), code2,
                        XiPositionDeArticle(mefs, XiNumeroCourant(mefs), falmg::IndexCodesMEF), 0});
        if (modalite < 8)
            ligne->Modalites |= 1u << modalite;
        return false;
    });
    return lignes;
}

std::string TexteMatiereGEP()
{
    void* h = cadre::Handle(TableMatiereGEP);
    if (h == nullptr || XiNumeroCourant(h) == 0)
        return {};
    const std::string libelle = LibelleMatiereGEP();
    return CodeMatiereGEP() + " " + (libelle.empty() ? LibelleLongMatiereGEP() : libelle);
}

TFicheAffListeMatiereGEP::TFicheAffListeMatiereGEP(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(falmg::Instance);
    setWindowTitle(QString::fromStdString(TraduireCle("FicGepTitreCorrespondancesGEP") + " " + NomLogicielGestion(0)));
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelMatiereGEP"));
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("TitreListeMatiereGEP"));
    FDonneesExportees = new QLabel(FPanel);
    FDonneesExportees->setObjectName(QStringLiteral("DonneesExportees"));
    FPanelFenetre = new TQxSkinPanel(FPanel);
    FPanelFenetre->setObjectName(QStringLiteral("PanelFenetreMatiereGEP"));
    FPanelFenetreMEFS = new TQxSkinPanel(FPanel);
    FPanelFenetreMEFS->setObjectName(QStringLiteral("PanelFenetreMatiereMEFS"));
    FListe = new TQxSkinListe(FPanelFenetre);
    FListe->setObjectName(QStringLiteral("ListeMatiereGEP"));
    FListeMEFS = new TQxSkinListe(FPanelFenetreMEFS);
    FListeMEFS->setObjectName(QStringLiteral("ListeMatiereMEFS"));
    for (TQxSkinListe* l : {FListe, FListeMEFS}) {
        l->Liste()->SetFixedCols(0);
        l->Liste()->SetFixedRows(1);
        l->Liste()->SetDefaultRowHeight(19);
    }
    FListe->SurSelection = [this](QObject*) { ListeMatiereGEPSurSelection(); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        if (FListe->Liste()->NomColonneVisible(int32_t(colonne)) != "2" || ligne < 1 || ligne > FLignes.size())
            return std::string();
        void* h = cadre::Handle(TableMatiereGEP);
        if (h == nullptr)
            return std::string();
        XiPositionGuard garde(h);
        return falmg::LibelleOuLong(FLignes[ligne - 1]);
    };
    FPanel->hide();
}

TFicheAffListeMatiereGEP::~TFicheAffListeMatiereGEP()
{
    if (falmg::Instance == this)
        falmg::Instance = nullptr;
}

void TFicheAffListeMatiereGEP::DeclarerColonnes()
{
    const auto titre = [](const char* cle) {
        return [cle](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            if (QPainter* p = l->Canvas())
                falmg::DessinerTitre(*p, rect, cle != nullptr ? TraduireCle(cle) : std::string("Code2"));
        };
    };
    const auto cellule = [](auto texte) {
        return [texte](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            if (QPainter* p = l->Canvas())
                DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte(ligne - l->FixedRows())),
                                     DT_LEFT | DT_SINGLELINE);
        };
    };
    const auto matiere = [this](int32_t i) { return i >= 0 && size_t(i) < FLignes.size() ? FLignes[size_t(i)] : 0u; };
    FListe->SupprimerColonnes();
    FListe->AjouterColonne("1", 40, titre("FicGepTitreListeCodeMatiere"), nullptr, cellule([matiere](int32_t i) {
                               const uint32_t m = matiere(i);
                               return m != 0 ? CodeMatiereGEP(m) : std::string();
                           }),
                           nullptr, "");
    FListe->AjouterColonne("2", 40, titre("FicGepTitreListeLibelleMatiere"), nullptr, cellule([matiere](int32_t i) {
                               const uint32_t m = matiere(i);
                               return m != 0 ? falmg::LibelleOuLong(m) : std::string();
                           }),
                           nullptr, "");

    const auto mef = [this](int32_t i) -> const TLigneMEFMatiereGEP* {
        return i >= 0 && size_t(i) < FMEFs.size() ? &FMEFs[size_t(i)] : nullptr;
    };
    FListeMEFS->SupprimerColonnes();
    FListeMEFS->AjouterColonne("1", 40, titre("FicGEPMEF"), nullptr, cellule([mef](int32_t i) {
                                   const auto* m = mef(i);
                                   return m ? m->Code : std::string();
                               }),
                               nullptr, "");
    FListeMEFS->AjouterColonne("2", 40, titre(nullptr), nullptr, cellule([mef](int32_t i) {
                                   const auto* m = mef(i);
                                   return m ? m->Code2 : std::string();
                               }),
                               nullptr, "");
    // The long title where it fits, the short one otherwise.
    FListeMEFS->AjouterColonne(
        "3", 40,
        [](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            QFont gras = p->font();
            gras.setBold(true);
            const std::string longue = TraduireCle("FicGEPModalites");
            const bool tient = QFontMetrics(gras).horizontalAdvance(QString::fromStdString(longue)) <= rect.width() - 10;
            falmg::DessinerTitre(*p, rect, tient ? longue : TraduireCle("FicAffListeMatiereGEPMod"));
        },
        nullptr, cellule([mef](int32_t i) {
            const auto* m = mef(i);
            return m ? TexteModalites(m->Modalites) : std::string();
        }),
        nullptr, "");
}

void TFicheAffListeMatiereGEP::Entrer()
{
    falmg::Affichee = true;
    FMEFs.clear();
    DeclarerColonnes();
    FTitre->SetCaption(QString::fromStdString(TraduireCle("FicGepTitreListeMatieres") + " " + NomLogicielGestion(0)));
    Actualiser(0);
}

void TFicheAffListeMatiereGEP::Sortir()
{
    FLignes.clear();
    FMEFs.clear();
    falmg::Affichee = false;
}

void TFicheAffListeMatiereGEP::Actualiser(int32_t)
{
    FEtablissement = EtablissementGEPCourant();
    FLignes = LignesMatieresGEP(FEtablissement);
    if (FListe->Liste()->ColCount() < 2)
        DeclarerColonnes();
    FDonneesExportees->setText(QString::fromStdString(TexteDonneesGEPExportees()));
    // The subject list beside it shows the same establishment's matches.
    if (const auto& liste = InfosGenre(falmg::GenreMatieres).Affichage)
        liste->Actualiser(false);
    FListe->InitialiserLignes(int32_t(FLignes.size()), 2, 0);
    Disposer();
    ListeMatiereGEPSurSelection();
}

void TFicheAffListeMatiereGEP::ListeMatiereGEPSurSelection()
{
    FMEFs.clear();
    const uint32_t ligne = FListe->NombreLignesSelectionnees() > 0 ? FListe->LigneSelectionnee(1) : 0;
    if (ligne >= 1 && ligne <= FLignes.size()) {
        const uint32_t matiere = FLignes[ligne - 1];
        // The selected GEP subject is the current one, as the service list reads it.
        if (void* h = cadre::Handle(TableMatiereGEP))
            XiLireArticle(h, matiere);
        FMEFs = LignesMEFDeLaMatiere(matiere);
    }
    FListeMEFS->InitialiserLignes(int32_t(FMEFs.size()), 2, 0);
}

void TFicheAffListeMatiereGEP::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    largeur = std::min(largeur, LargeurNecessaireMatieresGEP(tailles.EtapeLargeur));
}

void TFicheAffListeMatiereGEP::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    FPanel->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                        std::max(0, rectangle.Bas - rectangle.Haut));
    FPanel->show();
    Disposer();
}

void TFicheAffListeMatiereGEP::Disposer()
{
    const size_t i = falmg::Indice(FTailles);
    const int32_t largeurForme = FPanel->width();
    for (TQxSkinListe* l : {FListe, FListeMEFS})
        l->Liste()->SetDefaultRowHeight(falmg::Hauteurs[i]);
    const bool colonnes = FListe->Liste()->ColCount() >= 2 && FListeMEFS->Liste()->ColCount() >= 3;
    if (colonnes) {
        FListe->AffecterLargeurColonneNommee("1", falmg::Matiere1[i]);
        FListe->AffecterLargeurColonneNommee("2", falmg::Matiere2[i]);
        FListeMEFS->AffecterLargeurColonneNommee("1", falmg::MEF12[i]);
        FListeMEFS->AffecterLargeurColonneNommee("2", falmg::MEF12[i]);
        FListeMEFS->AffecterLargeurColonneNommee("3", falmg::MEF3[i]);
    }
    // Each list as wide as its columns; too narrow a form takes half of the excess from each.
    int32_t gauche = colonnes ? FListe->LargeurNecessaire() : 0;
    int32_t droite = colonnes ? FListeMEFS->LargeurNecessaire() : 0;
    const int32_t exces = gauche + droite + 10 - largeurForme;
    if (exces > 0) {
        gauche = std::max(0, gauche - (exces + 1) / 2);
        droite = std::max(0, droite - (exces + 1) / 2);
    } else {
        droite -= exces;
    }
    FTitre->setGeometry(0, 0, std::min(largeurForme, gauche + droite + 10), 20);
    FDonneesExportees->setGeometry(0, 22, 500, 20);
    const int32_t haut = 44;
    const int32_t hauteur = std::max(0, FPanel->height() - haut - 8);
    FPanelFenetre->setGeometry(0, haut, gauche, hauteur);
    FPanelFenetreMEFS->setGeometry(gauche + 10, haut, droite, hauteur);
    FListe->setGeometry(0, 0, gauche, hauteur);
    FListeMEFS->setGeometry(0, 0, droite, hauteur);
    // Room left over: the MEF's code takes it.
    if (colonnes && exces < 0)
        FListeMEFS->AffecterLargeurColonneNommee("1", std::max(falmg::MEF12[i], FListeMEFS->LargeurDisponibleColonneNommee("1")));
}

void InscrireFicAffListeMatiereGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffListeMatiereGEP", [] { return std::make_unique<TFicheAffListeMatiereGEP>(); });
}
