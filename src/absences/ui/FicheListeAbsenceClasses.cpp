#include "absences/ui/FicheListeAbsenceClasses.h"

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/WinAffClasse.h"
#include "model/records/WinAffRessource.h"

#include <QtGui/QPainter>

#include <memory>
#include <string>

namespace fiche_liste_absence_classes {

// The two columns: the class name and its head count, under bold centred titles.
struct Colonne {
    const char* Nom;
    int32_t Largeur;
    const char* Titre;
    const char* Conseil;
    uint8_t Contenu; // the class list's column whose cell it draws, and its sort
};
constexpr Colonne Colonnes[] = {
    {"1", 92, "WinConstNom", "FicListeAbsenceClasseHintNom", ColonneClasse::Nom},
    {"2", 42, "FicListeAbsenceClasseEff", "FicListeAbsenceClasseHintEffectif", ColonneClasse::Eff},
};

TRoutineDessinColonne RoutineTitre(std::string texte)
{
    return [texte = std::move(texte)](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        if (p == nullptr)
            return;
        p->save();
        QFont gras = p->font();
        gras.setBold(true);
        p->setFont(gras);
        p->drawText(rect, Qt::AlignCenter, QString::fromStdString(texte));
        p->restore();
    };
}

} // namespace fiche_liste_absence_classes
namespace flac = fiche_liste_absence_classes;

TFicheListeAbsenceClasses::TFicheListeAbsenceClasses(QWidget* parent) : TFicheListeClasses(parent)
{
    Liste()->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeAbsenceClassesSurTrierColonnes(); };
}

void TFicheListeAbsenceClasses::DeclarerColonnes()
{
    TQxSkinListe* liste = Liste();
    liste->SupprimerColonnes();
    for (const flac::Colonne& c : flac::Colonnes)
        liste->AjouterColonne(c.Nom, c.Largeur, flac::RoutineTitre(TraduireCle(c.Titre)), nullptr,
                              RoutineCelluleClasse(c.Contenu), nullptr, TraduireCle(c.Conseil));
}

void TFicheListeAbsenceClasses::AppliquerColonnes()
{
    // The class list's rules (the half-hour gaps never offered with one place per hour, a sort on a column
    // gone back to the name), then the sort marked on the column that shows it.
    FApplication = true;
    TFicheListeClasses::AppliquerColonnes();
    Liste()->AffecterColonneDeTri(1, EtatTriListes().TriClasses == ColonneClasse::Eff ? "2" : "1");
    FApplication = false;
}

void TFicheListeAbsenceClasses::ListeAbsenceClassesSurTrierColonnes()
{
    if (FApplication)
        return;
    const std::string colonne = Liste()->ColonneDeTri(1);
    EtatTriListes().TriClasses = colonne == "2" ? ColonneClasse::Eff : ColonneClasse::Nom;
    TrierListeClasses(0, true, true);
    Liste()->Liste()->viewport()->update();
}

void TFicheListeAbsenceClasses::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FTri.Tenir(EtatTriListes().TriClasses, IndiceColonneClasses("ColClasseNom"));
    TFicheListeClasses::Integrer(hote, drapeaux);
    TVokStringList& l = *Liste()->Liste();
    l.SetVokOptions((l.VokOptions() & ~(AvecModification | AvecCreation)) | AvecSuppression);
    // Without the creation row the list keeps one title row: filled again over it.
    if (l.FixedRows() > 1)
        Remplir();
}

void TFicheListeAbsenceClasses::Vider()
{
    if (GenreCourant() != GenreAffichage::Classes)
        return;
    TFicheListeClasses::Vider();
    FTri.Rendre(EtatTriListes().TriClasses);
}

void InscrireFicheListeAbsenceClasses()
{
    InscrireClasseAffichage("TFicheListeAbsenceClasses", [] { return std::make_unique<TFicheListeAbsenceClasses>(); });
}
