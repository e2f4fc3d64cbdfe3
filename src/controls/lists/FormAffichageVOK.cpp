/*
 * Moves a display's hosted control between its form and the panel that shows it, composes the
 * display's titles, and keeps the table of factories that make display widgets by class name.
 * Showing and hiding mirror each other: the control leaves the form on entry and returns to it on
 * exit. The factory table and the list of declared classes are shared by the whole program, and
 * comparing them tells which classes are still awaited.
 */
#include "controls/lists/FormAffichageVOK.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include <map>

TFormAffichageVOK::TFormAffichageVOK(QWidget* parent) : QWidget(parent) {}

TFormAffichageVOK::~TFormAffichageVOK() = default;

void TFormAffichageVOK::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    FTailles = tailles;
    if (QWidget* controle = ControleHeberge())
        controle->setGeometry(rectangle.Gauche, rectangle.Haut, rectangle.Droite - rectangle.Gauche,
                              rectangle.Bas - rectangle.Haut);
}

// The control is searched for once and then remembered, because after being moved to a panel it is
// no longer a child of the form. The guarded pointer becomes null if the control is destroyed, and
// the search then runs again.
QWidget* TFormAffichageVOK::ControleHeberge()
{
    if (FControleHeberge.isNull())
        FControleHeberge = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return FControleHeberge.data();
}

void TFormAffichageVOK::MontrerDans(QWidget* parent)
{
    QWidget* controle = ControleHeberge();
    if (controle == nullptr)
        return;
    if (const auto& skin = CrochetsDeLApplicationTarvesk().AppliquerSkin)
        skin(controle, 0);
    controle->hide();
    controle->setParent(parent);
    // Runs while the control is already in its new parent but still hidden, so changes made on
    // entry are not seen half done.
    Entrer();
    if (VisibleEnEntrant())
        controle->show();
}

void TFormAffichageVOK::Cacher()
{
    QWidget* controle = ControleHeberge();
    if (controle == nullptr)
        return;
    controle->hide();
    controle->setParent(this);
    Sortir();
    // Clears the explicit hiding; back in the form, the control is visible only when the form is.
    controle->show();
}

void TFormAffichageVOK::GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) {}

std::string TFormAffichageVOK::Titre() const
{
    const TAffichage* objet = ObjetAffichage();
    return objet != nullptr ? objet->Libelle : std::string();
}

TAffichage* TFormAffichageVOK::ObjetAffichage() const
{
    const auto& objet = CrochetsDesAffichages().ObjetAffichage;
    return Affichage != nullptr && objet ? objet(*Affichage) : nullptr;
}

void TFormAffichageVOK::RemplacerInstance(QPointer<TFormAffichageVOK>& reference)
{
    // When the reference already holds this form it must not be deleted, as it is the object
    // running this method.
    if (TFormAffichageVOK* ancienne = reference.data(); ancienne != nullptr && ancienne != this) {
        // A release asked for later is withdrawn: the form goes now.
        QCoreApplication::removePostedEvents(ancienne, QEvent::DeferredDelete);
        delete ancienne;
    }
    reference = this;
}

// With the title "T", the name "A" and count 1 give "A - T"; count 3 and the label "salles" give
// "3 salles - T"; count 0, or count 1 without a name, gives "T".
std::string TFormAffichageVOK::TitreAffichage(const std::string& nom, int32_t nombre,
                                              const std::string& libellePluriel) const
{
    const std::string titre = Titre();
    if (!nom.empty() && nombre == 1)
        return nom + " - " + titre;
    if (nombre != 0 && nombre != 1)
        return std::to_string(nombre) + " " + libellePluriel + " - " + titre;
    return titre;
}

std::string TFormAffichageVOK::TitreAvecDecompte(int32_t genre, uint8_t genreRessource, int32_t groupes,
                                                 int32_t parties, int32_t classes, int32_t nombre) const
{
    // Kind 5 needs only one of the two counts to give a breakdown, the other kinds need both. With
    // 2 classes and 0 parts, kind 5 goes on with 2 components, while another kind falls back to
    // the plain count.
    if ((genre != 5 && (classes == 0 || parties == 0)) || (genre == 5 && classes == 0 && parties == 0)) {
        static constexpr const char* Libelles[] = {"WinConstProfesseursMin", "WinConstGroupesMin",
                                                   "WinConstClassesMin", "WinConstPartiesMin", "WinConstSallesMin"};
        // The bound keeps the index inside the five labels; a higher value gives an empty label.
        const std::string libelle = genreRessource < 5 ? TraduireCle(Libelles[genreRessource]) : std::string();
        return TitreAffichage({}, nombre, libelle);
    }
    std::string texte;
    if (genre == 5) {
        const std::string libelleGroupe = TraduireCle(groupes == 1 ? "WinConstGroupeMin" : "WinConstGroupesMin");
        const int32_t composantes = parties + classes;
        const std::string libelleComposante =
            TraduireCle(composantes == 1 ? "WinConstComposanteMin" : "WinConstComposantesMin");
        // With 2 groups, 3 classes and 1 part the text counts 2 groups and 4 components; with no
        // group, the components stand alone.
        texte = groupes <= 0 ? std::to_string(composantes) + " " + libelleComposante
                             : std::to_string(groupes) + " " + libelleGroupe + ", " + std::to_string(composantes) +
                                   " " + libelleComposante;
    } else {
        texte = std::to_string(classes) + " " + TraduireCle(classes == 1 ? "WinConstClasseMin" : "WinConstClassesMin") +
                ", " + std::to_string(parties) + " " +
                TraduireCle(parties == 1 ? "WinConstPartieMin" : "WinConstPartiesMin");
    }
    // The composed text is passed as a name with count 1, the case that puts it before the title
    // whatever `nombre` is.
    return TitreAffichage(texte, 1, {});
}

// ---- display classes by name ------------------------------------------------------------------------------

namespace {

// Built at the first call, so a class may be entered even during static initialisation, whatever
// the order of the files.
std::map<std::string, TFabriqueAffichage>& Fabriques()
{
    static std::map<std::string, TFabriqueAffichage> fabriques;
    return fabriques;
}

std::vector<TClasseAffichageAttendue>& Attendues()
{
    static std::vector<TClasseAffichageAttendue> attendues;
    return attendues;
}

} // namespace

// A second factory under the same name replaces the first.
void InscrireClasseAffichage(const std::string& nom, TFabriqueAffichage fabrique)
{
    Fabriques()[nom] = std::move(fabrique);
}

bool ClasseAffichageInscrite(const std::string& nom)
{
    const auto it = Fabriques().find(nom);
    // An entry holding an empty function counts as not entered.
    return it != Fabriques().end() && it->second;
}

std::unique_ptr<QWidget> CreerClasseAffichage(const std::string& nom)
{
    // Checked before the lookup below, which would insert an empty entry for an unknown name and
    // then throw when calling it.
    if (nom.empty() || !ClasseAffichageInscrite(nom))
        return nullptr;
    return Fabriques()[nom]();
}

void DeclarerClasseAffichageAttendue(const std::string& nom, const std::string& unite, const std::string& qui)
{
    // The first declaration of a name wins; later ones are ignored.
    for (const TClasseAffichageAttendue& a : Attendues())
        if (a.Nom == nom)
            return;
    Attendues().push_back({nom, unite, qui});
}

// Worked out afresh at each call: entering a factory leaves the declaration in place, so a class
// whose factory is withdrawn is listed again.
std::vector<TClasseAffichageAttendue> ClassesAffichageEnAttente()
{
    std::vector<TClasseAffichageAttendue> restantes;
    for (const TClasseAffichageAttendue& a : Attendues())
        if (!ClasseAffichageInscrite(a.Nom))
            restantes.push_back(a);
    return restantes;
}

void RetirerClasseAffichage(const std::string& nom)
{
    Fabriques().erase(nom);
}

void OublierClasseAffichageAttendue(const std::string& nom)
{
    std::erase_if(Attendues(), [&](const TClasseAffichageAttendue& a) { return a.Nom == nom; });
}
