#include "exchange/gep/ui/FicAffListeClasseGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "model/records/WinDivisionGEP.h"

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

namespace fic_aff_liste_classe_gep {

QPointer<TFormAffichageVOK> Instance;
bool Affichee = false;

constexpr uint8_t GenreClasses = 3;
constexpr std::array<int32_t, 7> Necessaires = {340, 370, 430, 525, 602, 679, 756};
constexpr std::array<int32_t, 7> Division1 = {57, 57, 57, 95, 135, 173, 180};
constexpr std::array<int32_t, 7> Division2 = {75, 75, 75, 150, 127, 127, 112};
constexpr std::array<int32_t, 7> Matiere1 = {50, 50, 50, 60, 65, 70, 75};
constexpr std::array<int32_t, 7> Matiere2 = {65, 65, 75, 120, 170, 217, 264};
constexpr std::array<int32_t, 7> Matiere3 = {46, 66, 66, 66, 66, 66, 70};
constexpr int32_t Bord = 4;

size_t Indice(const TypeTailleAffichage& t) { return size_t(std::clamp<int32_t>(t.EtapeLargeur, 1, 7) - 1); }

std::string LibelleOuLong(uint32_t matiere)
{
    std::string libelle = LibelleMatiereGEP(matiere);
    return libelle.empty() ? LibelleLongMatiereGEP(matiere) : libelle;
}

// Bold and centred, as the titles of the GEP lists.
void DessinerTitre(QPainter& p, const QRect& rect, const std::string& texte)
{
    p.save();
    QFont gras = p.font();
    gras.setBold(true);
    p.setFont(gras);
    EcrireTexteCellule(p, rect, 2, 2, QString::fromStdString(texte), DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p.restore();
}

} // namespace fic_aff_liste_classe_gep
namespace falcg = fic_aff_liste_classe_gep;

int32_t LargeurNecessaireClassesGEP(int32_t taille)
{
    return taille >= 1 && taille <= 7 ? falcg::Necessaires[size_t(taille - 1)] : 0;
}

std::string CodesMEFDivisionGEP(uint32_t division)
{
    void* h = cadre::Handle(TableMEFGEP);
    if (h == nullptr || division == 0)
        return {};
    XiPositionGuard garde(h);
    std::string codes;
    ParcourirMEFsDeLaDivisionGEP(division, [&] {
        codes += (codes.empty() ? "" : ", ") + CodeMEFGEPCourant();
        return false;
    });
    return codes;
}

std::vector<TLigneMatiereDivisionGEP> MatieresDeLaDivisionGEP(uint32_t division)
{
    std::vector<TLigneMatiereDivisionGEP> lignes;
    void* mefs = cadre::Handle(TableMEFGEP);
    void* matieres = cadre::Handle(TableMatiereGEP);
    void* relations = cadre::Handle(TableRelationMatiereMEFGEP);
    if (mefs == nullptr || matieres == nullptr || relations == nullptr || division == 0)
        return lignes;
    XiPositionGuard gardeMEF(mefs), gardeMatiere(matieres), gardeRelation(relations);
    std::vector<uint32_t> mefsDivision;
    ParcourirMEFsDeLaDivisionGEP(division, [&] {
        mefsDivision.push_back(XiNumeroCourant(mefs));
        return false;
    });
    for (const uint32_t mef : mefsDivision)
        PourChaqueMatiereGEPDeMEFGEP(mef, [&] {
            const uint8_t modalite = cadre::Article<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP)->ModaliteDElection;
            const std::string code = CodeMatiereGEP();
            auto ligne = std::lower_bound(lignes.begin(), lignes.end(), code, [](const TLigneMatiereDivisionGEP& l, const std::string& c) {
                return ComparerChainesSansCasse(l.Code, c) < 0;
            });
            if (ligne == lignes.end() || ComparerChainesSansCasse(ligne->Code, code) != 0)
                ligne = lignes.insert(ligne, {code, XiNumeroCourant(matieres), 0});
            if (modalite < 32)
                ligne->Modalites |= 1u << modalite;
            return false;
        });
    return lignes;
}

TFicheAffListeClasseGEP::TFicheAffListeClasseGEP(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(falcg::Instance);
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelClasseGEP"));
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("TitreListeClasseGEP"));
    FTitre->SetCaption(QString::fromStdString(TraduireCle("FicGepTitreCorrespondancesGEP") + " " + NomLogicielGestion(0)));
    FTitreMEF = new TQxSkinPanelTitre(FPanel);
    FTitreMEF->setObjectName(QStringLiteral("TitreListeMEF"));
    FDonneesExportees = new QLabel(FPanel);
    FDonneesExportees->setObjectName(QStringLiteral("DonneesExportees"));
    FPanelFenetre = new TQxSkinPanel(FPanel);
    FPanelFenetre->setObjectName(QStringLiteral("PanelFenetreClasseGEP"));
    FPanelFenetreMEFS = new TQxSkinPanel(FPanel);
    FPanelFenetreMEFS->setObjectName(QStringLiteral("PanelFenetreClasseMEFS"));
    FListe = new TQxSkinListe(FPanelFenetre);
    FListe->setObjectName(QStringLiteral("ListeClasseGEP"));
    FListeMEFS = new TQxSkinListe(FPanelFenetreMEFS);
    FListeMEFS->setObjectName(QStringLiteral("ListeClasseMEFS"));
    for (TQxSkinListe* l : {FListe, FListeMEFS}) {
        l->Liste()->SetFixedCols(0);
        l->Liste()->SetFixedRows(1);
        l->Liste()->SetDefaultRowHeight(19);
    }
    FListe->SurSelection = [this](QObject*) { ListeClasseGEPSurSelection(); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const std::string nom = FListe->Liste()->NomColonneVisible(int32_t(colonne));
        return nom == "2" && ligne >= 1 && ligne <= FDivisions.size() ? CodesMEFDivisionGEP(FDivisions[ligne - 1])
                                                                      : std::string();
    };
    FListeMEFS->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        if (ligne < 1 || ligne > FMatieres.size())
            return std::string();
        const TLigneMatiereDivisionGEP& m = FMatieres[ligne - 1];
        const std::string nom = FListeMEFS->Liste()->NomColonneVisible(int32_t(colonne));
        if (nom == "1")
            return m.Code;
        if (nom == "2")
            return falcg::LibelleOuLong(m.MatiereGEP);
        return nom == "3" ? TexteModalites(m.Modalites) : std::string();
    };
    FPanel->hide();
}

TFicheAffListeClasseGEP::~TFicheAffListeClasseGEP()
{
    if (falcg::Instance == this)
        falcg::Instance = nullptr;
}

void TFicheAffListeClasseGEP::DeclarerColonnes()
{
    const auto titre = [](const char* cle) {
        return [cle](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            if (QPainter* p = l->Canvas())
                falcg::DessinerTitre(*p, rect, TraduireCle(cle));
        };
    };
    const auto cellule = [](auto texte) {
        return [texte](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p != nullptr)
                DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte(ligne - l->FixedRows())), DT_LEFT | DT_SINGLELINE);
        };
    };
    FListe->SupprimerColonnes();
    const auto division = [this](int32_t i) { return i >= 0 && size_t(i) < FDivisions.size() ? FDivisions[size_t(i)] : 0u; };
    FListe->AjouterColonne("1", 40, titre("FicGepTitreListeNomRessource"), nullptr,
                           cellule([division](int32_t i) { return NomDivisionGEP(division(i)); }), nullptr, "");
    FListe->AjouterColonne("2", 40, titre("FicGEPMEF"), nullptr,
                           cellule([division](int32_t i) { return CodesMEFDivisionGEP(division(i)); }), nullptr, "");

    FListeMEFS->SupprimerColonnes();
    const auto matiere = [this](int32_t i) -> const TLigneMatiereDivisionGEP* {
        return i >= 0 && size_t(i) < FMatieres.size() ? &FMatieres[size_t(i)] : nullptr;
    };
    FListeMEFS->AjouterColonne("1", 40, titre("FicGepTitreListeCodeMatiere"), nullptr, cellule([matiere](int32_t i) {
                                   const auto* m = matiere(i);
                                   return m ? m->Code : std::string();
                               }),
                               nullptr, "");
    FListeMEFS->AjouterColonne("2", 40, titre("FicGepTitreListeLibelleMatiere"), nullptr, cellule([matiere](int32_t i) {
                                   const auto* m = matiere(i);
                                   return m ? falcg::LibelleOuLong(m->MatiereGEP) : std::string();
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
            falcg::DessinerTitre(*p, rect, tient ? longue : TraduireCle("FicAffListeClasseGEPMod"));
        },
        nullptr, cellule([matiere](int32_t i) {
            const auto* m = matiere(i);
            return m ? TexteModalites(m->Modalites) : std::string();
        }),
        nullptr, "");
}

void TFicheAffListeClasseGEP::Entrer()
{
    falcg::Affichee = true;
    FTitreMEF->SetCaption(QString::fromStdString(TraduireCle("FicAffListeClasseGepDetail")));
    FMatieres.clear();
    DeclarerColonnes();
    FTitre->SetCaption(QString::fromStdString(TraduireCle("FicGepTitreListeClasses") + " " + NomLogicielGestion(0)));
    Actualiser(0);
}

void TFicheAffListeClasseGEP::Sortir()
{
    FDivisions.clear();
    FMatieres.clear();
    falcg::Affichee = false;
}

void TFicheAffListeClasseGEP::Actualiser(int32_t)
{
    FEtablissement = EtablissementGEPCourant();
    FDivisions.clear();
    // The whole divisions of the establishment, in the order of the division index.
    for (const uint32_t d : cadre::NumerosDansIndex(TableDivisionGEP, 1))
        if (EtablissementDivisionGEP(d) == FEtablissement && !PartieDivisionGEP(d))
            FDivisions.push_back(d);
    if (FListe->Liste()->ColCount() < 2)
        DeclarerColonnes();
    FDonneesExportees->setText(QString::fromStdString(TexteDonneesGEPExportees()));
    // The class list beside it shows the same establishment's matches.
    if (const auto& liste = InfosGenre(falcg::GenreClasses).Affichage)
        liste->Actualiser(true);
    FListe->InitialiserLignes(int32_t(FDivisions.size()), 2, 0);
    Disposer();
    ListeClasseGEPSurSelection();
}

void TFicheAffListeClasseGEP::ListeClasseGEPSurSelection()
{
    FMatieres.clear();
    const uint32_t ligne = FListe->NombreLignesSelectionnees() > 0 ? FListe->LigneSelectionnee(1) : 0;
    if (ligne >= 1 && ligne <= FDivisions.size()) {
        const uint32_t division = FDivisions[ligne - 1];
        if (void* h = cadre::Handle(TableDivisionGEP))
            XiLireArticle(h, division);
        FTitreMEF->SetCaption(
            QString::fromStdString(NomDivisionGEP(division) + " - " + TraduireCle("FicAffListeClasseGepDetail")));
        FMatieres = MatieresDeLaDivisionGEP(division);
    }
    FListeMEFS->InitialiserLignes(int32_t(FMatieres.size()), 2, 0);
}

void TFicheAffListeClasseGEP::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    largeur = std::min(largeur, LargeurNecessaireClassesGEP(tailles.EtapeLargeur));
}

void TFicheAffListeClasseGEP::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    FPanel->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                        std::max(0, rectangle.Bas - rectangle.Haut));
    FPanel->show();
    Disposer();
}

void TFicheAffListeClasseGEP::Disposer()
{
    const size_t i = falcg::Indice(FTailles);
    const int32_t largeurForme = FPanel->width();
    int32_t m1 = falcg::Matiere1[i], m2 = falcg::Matiere2[i];
    const int32_t m3 = falcg::Matiere3[i];
    int32_t gauche = falcg::Division1[i] + falcg::Division2[i] + falcg::Bord;
    int32_t droite = m1 + m2 + m3 + falcg::Bord;
    const int32_t exces = gauche + droite + 10 - largeurForme;
    if (exces > 0) {
        // Too narrow: each list gives up half of the excess.
        gauche = std::max(0, gauche - (exces + 1) / 2);
        droite = std::max(0, droite - (exces + 1) / 2);
    } else {
        // Room left: the subject's code and label share it.
        m1 += -exces / 2;
        m2 += -exces - (-exces / 2);
        droite = m1 + m2 + m3 + falcg::Bord;
    }
    if (FListe->Liste()->ColCount() >= 2) {
        FListe->AffecterLargeurColonneNommee("1", falcg::Division1[i]);
        FListe->AffecterLargeurColonneNommee("2", falcg::Division2[i]);
    }
    if (FListeMEFS->Liste()->ColCount() >= 3) {
        FListeMEFS->AffecterLargeurColonneNommee("1", m1);
        FListeMEFS->AffecterLargeurColonneNommee("2", m2);
        FListeMEFS->AffecterLargeurColonneNommee("3", m3);
    }
    FTitre->setGeometry(0, 0, gauche, 20);
    FTitreMEF->setGeometry(gauche + 10, 0, droite, 20);
    FDonneesExportees->setGeometry(0, 23, 500, 20);
    const int32_t haut = 45;
    const int32_t hauteur = std::max(0, FPanel->height() - haut);
    FPanelFenetre->setGeometry(0, haut, gauche, hauteur);
    FPanelFenetreMEFS->setGeometry(gauche + 10, haut, droite, hauteur);
    FListe->setGeometry(0, 0, gauche, std::max(0, hauteur - 10));
    FListeMEFS->setGeometry(0, 0, droite, std::max(0, hauteur - 10));
}

void InscrireFicAffListeClasseGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffListeClasseGEP", [] { return std::make_unique<TFicheAffListeClasseGEP>(); });
}
