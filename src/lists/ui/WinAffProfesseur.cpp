#include "lists/ui/WinAffProfesseur.h"

#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "absences/WinAbsen.h"
#include "controls/QxSkinListe.h"
#include "controls/VclListe.h"
#include "controls/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Professeurs.h"
#include "printing/grids/WinImpressionCommunVOK.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_professeurs_ui {


constexpr uint8_t GenreProfesseurs = 2;

uint16_t FormatProf(int16_t alignement)
{
    return static_cast<uint16_t>((alignement == 1 ? DT_CENTER : alignement == 2 ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE);
}

// Step 1 of every cell: the plain background unless consulted, selected or an edited column.
void FondProf(TVokStringList* liste, QPainter& p, uint8_t colonne, TListVokDrawState etat)
{
    if (!cadre::ModeConsultation() && (etat & gdSelected) == 0 &&
        FondNormalColonneProfesseur(ContenuListeProfesseurs, colonne))
        p.setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
}

void CocheProf(QPainter& p, const QRect& rect)
{
    const QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, "CocheVerte");
    if (!image.isNull())
        p.drawImage(rect.left() + (rect.width() - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2,
                    image);
}

void DessinerConseilsProf(QPainter& p, const QRect& rect, TListVokDrawState etat)
{
    p.setPen(Qt::NoPen);
    p.fillRect(rect, p.brush());
    uint32_t total = 0, marques = 0;
    if (!ConseilsProfesseurCourant(total, marques))
        return;
    const int32_t moitie = rect.width() / 2;
    const QRect gauche(rect.left(), rect.top(), moitie, rect.height());
    const QRect droite(rect.left() + moitie, rect.top(), rect.width() - moitie, rect.height());
    EcrireTexteCellule(p, gauche, 3, 2, QString::number(total), DT_RIGHT | DT_SINGLELINE);
    QFont police = p.font();
    police.setBold(true);
    police.setItalic(true);
    p.setFont(police);
    if ((etat & gdSelected) == 0)
        p.setPen(Qt::blue);
    EcrireTexteCellule(p, droite, 3, 2, QString("( %1 )").arg(marques), DT_LEFT | DT_SINGLELINE);
}

void DessinerTauxRencontreProf(QPainter& p, const QRect& rect)
{
    const int32_t taux = TauxRencontreProfesseurCourant();
    if (taux > 100)
        p.setPen(Qt::red);
    DessinerTexteCellule(p, rect, 3, 2, QString::fromStdString(TexteTauxRencontre(taux)), DT_RIGHT | DT_SINGLELINE);
}

void DessinerCelluleProf(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    const uint32_t position = static_cast<uint32_t>(std::max(ligne - liste->FixedRows() + 1, 0));
    GardePointeursProfesseurs garde;
    if (!AccederProfesseurDeLigne(ContenuListeProfesseurs, position))
        return;
    p->save();
    FondProf(liste, *p, colonne, etat);
    if (colonne == 27)
        DessinerConseilsProf(*p, rect, etat);
    else if (colonne == 53)
        DessinerTauxRencontreProf(*p, rect);
    else {
        const auto& c = ColonnesProfesseurs()[colonne];
        const QString texte = QString::fromStdString(TexteCelluleProfesseur(ContenuListeProfesseurs, colonne, false));
        DessinerTexteCellule(*p, rect, 3, 2, texte, FormatProf(c.Alignement));
        if ((colonne == 24 && CelluleProfesseurVide(ContenuListeProfesseurs, 24, false) == false) ||
            (colonne == 30 && CelluleProfesseurVide(ContenuListeProfesseurs, 30, false) == false))
            CocheProf(*p, rect);
    }
    p->restore();
}

QFont GrasProf(const QPainter& p)
{
    QFont f = p.font();
    f.setBold(true);
    return f;
}

void DessinerTitreProf(TVokStringList* liste, int32_t colonne, QRect& rect, bool ajout)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    const std::string nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
    const uint8_t indice = IndiceColonneProfesseurs(nom);
    p->save();
    p->setFont(GrasProf(*p));
    QString court, longue;
    if (ChercherDefinitionColonne(ContexteCourantColonnes(), GenreListeColonnes::Professeurs, nom)) {
        const TDefinitionColonne& d = *TableColonnes();
        court = QString::fromStdString(TitreCourtColonne(d));
        longue = QString::fromStdString(TitreLongColonne(d));
    }
    if (indice == 4 || indice == 27) {
        const QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, ajout && indice == 27 ? "+AjoutItem" : "crayon");
        int32_t x = rect.left() + 2;
        if (!image.isNull()) {
            p->drawImage(x, rect.top() + (rect.height() - image.height()) / 2, image);
            x += image.width();
        }
        if (indice == 4) {
            const auto& t = CrochetsDuDessinProfesseurs().TitreFamille;
            EcrireTexteCellule(*p, QRect(x, rect.top(), rect.right() - x, rect.height()), 3, 2,
                               QString::fromStdString(t ? t() : std::string()), DT_LEFT | DT_SINGLELINE);
        } else {
            const int32_t fin = std::min<int32_t>(x + QFontMetrics(p->font()).horizontalAdvance(court) + 15, rect.right());
            QFont petite = p->font();
            petite.setPointSize(std::max(petite.pointSize() - 2, 1));
            p->setFont(petite);
            EcrireTexteCellule(*p, QRect(x, rect.top(), fin - x, rect.height()), 0, 2, court,
                               DT_CENTER | DT_SINGLELINE);
            if (!ajout) {
                const auto& s = CrochetsDuDessinProfesseurs().NomSessionConseils;
                const std::string session = s ? s() : std::string();
                const QString code = session.empty() ? TexteTraduit("FicRessoTous")
                                                     : QString::fromStdString(session).left(2);
                const QRect boite = QRect(QPoint(fin, rect.top()), rect.bottomRight()).adjusted(2, 2, -2, -2);
                p->setBrush(Qt::white);
                DessinerTexteCellule(*p, boite, 0, 0, code, DT_CENTER | DT_SINGLELINE);
            }
        }
    } else {
        const bool tient = QFontMetrics(p->font()).horizontalAdvance(longue) <= rect.width() - 10;
        EcrireTexteCellule(*p, rect, 3, 2, tient ? longue : court, DT_CENTER | DT_SINGLELINE);
    }
    p->restore();
}

std::shared_ptr<IAffichageListe> ListeProfesseursAffichee() { return InfosGenre(GenreProfesseurs).Affichage; }

void RemplirImpressionProf(uint32_t drapeaux, TLignesContenuListeImp& lignes)
{
    lignes.clear();
    TypeContenuListeProfesseurs contenu;
    RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression, static_cast<uint8_t>(drapeaux));
    const uint32_t n = NombreLignesProfesseurs(contenu);
    lignes.reserve(n);
    for (uint32_t i = 1; i <= n; ++i)
        lignes.push_back({0, ProfesseurALaPosition(contenu, i), 0});
    LibererContenuListeProfesseurs(contenu);
}


} // namespace aff_professeurs_ui

using namespace aff_professeurs_ui;

CrochetsDessinProfesseurs& CrochetsDuDessinProfesseurs()
{
    static CrochetsDessinProfesseurs crochets;
    return crochets;
}

void TCustomFicheListeProfesseurs::LireSelection(TListeCardinaux& selection)
{
    ReinitialiserListeCardinaux(selection);
    TQxSkinListe* liste = Liste();
    if (liste == nullptr)
        return;
    int32_t n = liste->NombreLignesSelectionnees();
    if (n > 1 && (liste->Liste()->VokOptions() & AvecMultiSelec) == 0)
        n = 1;
    for (int32_t i = 1; i <= n; ++i)
        if (const uint32_t p = ProfesseurALaPosition(ContenuListeProfesseurs, liste->LigneSelectionnee(i)))
            AjouterDansListeTrieeSansDoublon(p, selection);
}

void TCustomFicheListeProfesseurs::EcrireSelection(const TListeCardinaux& selection)
{
    TQxSkinListe* liste = Liste();
    if (liste == nullptr)
        return;
    liste->ViderSelection();
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        if (const uint32_t position = PositionDuProfesseur(ContenuListeProfesseurs, selection.Elements[i]))
            liste->SelectionnerLigne(position);
    liste->Liste()->update();
}

bool TCustomFicheListeProfesseurs::LocaliserElement(uint32_t element, uint32_t& premiereRessource,
                                                    uint8_t& premierGenre, uint32_t& derniereRessource,
                                                    uint8_t& dernierGenre)
{
    premierGenre = dernierGenre = 0;
    TypeLigneListeProfesseurs* h = ContenuListeProfesseurs.Lignes;
    const uint32_t position = PositionDuProfesseur(ContenuListeProfesseurs, element);
    if (h == nullptr || position == 0) {
        premiereRessource = derniereRessource = 0;
        if (h != nullptr && XiNumeroCourant(h) != 0)
            AccederProfesseurLigneCourante(ContenuListeProfesseurs);
        return false;
    }
    premiereRessource = derniereRessource = element;
    AccederProfesseurDeLigne(ContenuListeProfesseurs, position);
    return true;
}

void TCustomFicheListeProfesseurs::Vider()
{
    if (GenreCourant() == GenreProfesseurs)
        LibererContenuListeProfesseurs(ContenuListeProfesseurs);
    TCustomFicheListe::Vider();
}

void TCustomFicheListeProfesseurs::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    if (GenreCourant() != GenreProfesseurs || ContenuListeProfesseurs.Lignes == nullptr)
        return;
    total = static_cast<int32_t>(cadre::Nombre(TableProfesseur)) - 2;
    affiches = static_cast<int32_t>(NombreLignesProfesseurs(ContenuListeProfesseurs));
    selectionnes = Liste() != nullptr ? Liste()->NombreLignesSelectionnees() : 0;
}

int32_t TCustomFicheListeProfesseurs::ElementsAffiches(std::vector<uint32_t>& elements)
{
    elements.clear();
    const uint32_t n = NombreLignesProfesseurs(ContenuListeProfesseurs);
    for (uint32_t i = 1; i <= n; ++i)
        elements.push_back(ProfesseurALaPosition(ContenuListeProfesseurs, i));
    return static_cast<int32_t>(elements.size());
}

int32_t TCustomFicheListeProfesseurs::TousLesElements(std::vector<uint32_t>& elements)
{
    elements.clear();
    TypeContenuListeProfesseurs tous;
    RemplirContenuListeProfesseurs(tous, 2, SourceProfesseurs::Tous);
    const uint32_t n = NombreLignesProfesseurs(tous);
    for (uint32_t i = 1; i <= n; ++i)
        elements.push_back(ProfesseurALaPosition(tous, i));
    LibererContenuListeProfesseurs(tous);
    return static_cast<int32_t>(elements.size());
}


TRoutineDessinColonne RoutineCelluleProfesseur(uint8_t colonne)
{
    return [colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
        DessinerCelluleProf(liste, colonne, ligne, rect, etat);
    };
}

TRoutineDessinColonne RoutineTitreProfesseurs(bool ajout)
{
    return [ajout](TVokStringList* liste, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitreProf(liste, colonne, rect, ajout);
    };
}

std::string HintListeProfesseurs(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne)
{
    const std::string nom = liste.NomColonneVisible(colonneAffichee);
    const uint8_t indice = IndiceColonneProfesseurs(nom);
    if (indice == 0)
        return {};
    return TexteCelluleProfesseurALaPosition(ContenuListeProfesseurs, ligne, indice);
}

void InscrireWinAffProfesseurInterface(std::function<void(uint8_t genre)>& trierSurFamille,
                                       std::function<void()>& trierProfesseursSurPeriode,
                                       std::function<int32_t(uint8_t genre)>& cleTri,
                                       std::function<void(uint8_t genre)>& trier)
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaListeProfesseurs().Selection = [](uint8_t liste, TListeCardinaux& selection) {
        const TypeInfosListe& infos = InfosGenre(GenreProfesseurs);
        CopierListeCardinaux(liste == 1 ? infos.Selection : infos.ASelectionner, selection);
    };
    CrochetsDeImpressionCommun().RemplirContenuListeProfesseurs = RemplirImpressionProf;
    // A family chosen: the list of that genre re-sorted when its family column sorts it.
    trierSurFamille = [](uint8_t genre) {
        const TEtatTriListes& e = EtatTriListes();
        if (genre == GenreProfesseurs && e.TriProfesseurs == 4)
            TrierListeProfesseurs(0, true, true);
        else if (genre == 1 && e.TriMatieres == 6)
            TrierListeMatieres(0, true, true);
    };
    // The Edit menu's sort of the teacher or class list.
    cleTri = [](uint8_t genre) -> int32_t {
        return genre == GenreProfesseurs ? EtatTriListes().TriProfesseurs : EtatTriListes().TriClasses;
    };
    trier = [](uint8_t genre) {
        if (genre == GenreProfesseurs)
            TrierListeProfesseurs(0, true, true);
        else
            TrierListeClasses(0, true, true);
    };
    // After absences: re-sorted when the absence column sorts it, the shown teacher list refreshed.
    CrochetsDuCalendrierAbsences().RafraichirListesApresAbsences = [] {
        if (EtatTriListes().TriProfesseurs == 26)
            TrierListeProfesseurs(0, false, false);
        if (GenreCourant() == GenreProfesseurs)
            ListeProfesseursAffichee()->Actualiser(false);
    };
    // A council period chosen: the teacher list re-sorted when its council column sorts it.
    trierProfesseursSurPeriode = [] {
        if (EtatTriListes().TriProfesseurs == 27)
            TrierListeProfesseurs(0, true, true);
    };
}
