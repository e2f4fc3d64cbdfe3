/*
 * Lists the lost substitutions in two columns, teacher and date, above a close button.
 * SetListeAbsences sorts the rows into FAbsences and sizes list, button and window from their
 * number; the drawing lambdas read them back through LigneAbsence, at the index the list's access
 * callbacks leave in FLigneCourante. The grid's title is row 0, so an absence's index is its grid
 * row minus 1. A selected row goes out through Navigation and the destructor calls SurFermeture;
 * both may stay unset.
 */
#include "absences/ui/FicheRemplacementSupprime.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Dictionnaire.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Professeurs.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>

namespace {

// Serves both as the grid's row height and in the height computed by SetListeAbsences, which must
// agree.
constexpr int32_t HauteurLigneRemplacement = 18;

// The teacher's position in the teachers' name order.
uint32_t RangNomProfesseur(uint32_t professeur)
{
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    return p ? XiPositionDeArticle(p, professeur, 4) : 0;
}

} // namespace

TFicheRemplacementSupprime::TFicheRemplacementSupprime(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Closing deletes the object, so it has to live on the heap and pointers to it end with the
    // close.
    setAttribute(Qt::WA_DeleteOnClose, true);
    SetCaption(TexteTraduit("FicRemplacementSupprimeTitre"));
    SetClientWidth(380);
    SetClientHeight(398);
    QWidget* zone = ZoneClient();
    FListe = new TQxSkinListe(zone);
    FListe->setObjectName(QStringLiteral("ListeAbsence"));
    FListe->Liste()->SetDefaultRowHeight(HauteurLigneRemplacement);
    FListe->SupprimerColonnes();
    const auto titre = [](const char* cle) {
        return [texte = TexteTraduit(cle)](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
            if (QPainter* p = l->Canvas())
                p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
        };
    };
    const auto cellule = [this](bool nom) {
        return [this, nom](TVokStringList* l, int32_t, int32_t, QRect& r, TListVokDrawState) {
            QPainter* p = l->Canvas();
            // Null on the title row, where FLigneCourante is -1, and the cell then draws nothing.
            const TRemplacementSupprime* ligne = LigneAbsence(FLigneCourante);
            if (p != nullptr && ligne != nullptr)
                p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                            QString::fromStdString(nom ? ligne->NomDuProfesseur : ligne->TexteDate));
        };
    };
    FListe->AjouterColonne("NomProfesseur", 200, titre("WinConstProfesseur"), nullptr, cellule(true), nullptr, {});
    FListe->AjouterColonne("Date", 100, titre("WinConstDate"), nullptr, cellule(false), nullptr, {});
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    const auto acceder = [this](QObject*, TListCoord c) {
        FLigneCourante = c.Y - 1;
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    FListe->SurSelection = [this](QObject*) {
        if (FListe->NombreLignesSelectionnees() > 0)
            ListeAbsenceSurSelection(int32_t(FListe->LigneSelectionnee(1)) - 1);
    };
    FBtnFermer = new TQxbsSkinButton(zone);
    FBtnFermer->SetCaption(TexteTraduit("FicRemplacementSupprimeFermer"));
    FBtnFermer->OnClick = [this](QObject*) { close(); };
    // Needs FListe and FBtnFermer to exist already, since it places both.
    SetListeAbsences({});
    // Centred once, at the height of the empty list; SetListeAbsences does not move the window
    // itself.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->geometry().center() - rect().center());
}

TFicheRemplacementSupprime::~TFicheRemplacementSupprime()
{
    if (SurFermeture)
        SurFermeture();
}

void TFicheRemplacementSupprime::SetListeAbsences(std::vector<TRemplacementSupprime> liste)
{
    // Rows equal in rank and first place, such as one absence over several weeks, keep the order
    // the caller gave.
    std::stable_sort(liste.begin(), liste.end(), [](const TRemplacementSupprime& a, const TRemplacementSupprime& b) {
        const uint32_t ra = RangNomProfesseur(a.Professeur), rb = RangNomProfesseur(b.Professeur);
        return ra != rb ? ra < rb : a.PlaceDebut < b.PlaceDebut;
    });
    FAbsences = std::move(liste);
    FListe->SetRowCount(int32_t(FAbsences.size()) + 1);
    // No absence still gives 5 rows, 12 give 12, and 30 give 20.
    FLignesVisibles = std::clamp<int32_t>(int32_t(FAbsences.size()), 5, 20);
    const int32_t trait = TQxSkinListe::LargeurTraitListe();
    // With 5 rows and a line of 1 pixel: 2 + 6 * 18 + 5 + 2 = 117, the sixth row being the title.
    const int32_t hauteur = 2 + (FLignesVisibles + 1) * HauteurLigneRemplacement + FLignesVisibles * trait + 2;
    const int32_t largeur = 380;
    FListe->setGeometry(0, 0, largeur, hauteur);
    FBtnFermer->setGeometry((largeur - 90) / 2, hauteur + 3, 90, 24);
    SetClientHeight(hauteur + 3 + 24 + 3);
    FListe->Liste()->Invalidate();
}

const TRemplacementSupprime* TFicheRemplacementSupprime::LigneAbsence(int32_t i) const
{
    // The pointer goes into FAbsences and holds until the next SetListeAbsences.
    return i >= 0 && size_t(i) < FAbsences.size() ? &FAbsences[size_t(i)] : nullptr;
}

void TFicheRemplacementSupprime::ListeAbsenceSurSelection(int32_t ligne)
{
    if (const TRemplacementSupprime* r = LigneAbsence(ligne); r != nullptr && Navigation)
        Navigation(r->Professeur, r->Semaine);
}
