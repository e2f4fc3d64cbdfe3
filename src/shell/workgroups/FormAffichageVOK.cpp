/*
 * Lends the form's hosted control to the main window: MontrerDans moves it into the host panel and
 * Cacher brings it back, while the form itself stays outside the layout. Entrer and Sortir are
 * called while the control is hidden, after each move. The rest builds window titles from the
 * display's label and counts.
 */
#include "shell/workgroups/FormAffichageVOK.h"

#include "framework/translation/Dictionnaire.h"
#include "shell/ApplicationVok.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

TFormAffichageVOK::TFormAffichageVOK(QWidget* parent) : QWidget(parent) {}

TFormAffichageVOK::~TFormAffichageVOK() = default;

// The sizing is kept even without a control. Right and bottom edges are exclusive: from 395 to 995
// makes a width of 600.
void TFormAffichageVOK::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    FTailles = tailles;
    if (QWidget* controle = ControleHeberge())
        controle->setGeometry(rectangle.Gauche, rectangle.Haut, rectangle.Droite - rectangle.Gauche,
                              rectangle.Bas - rectangle.Haut);
}

QWidget* TFormAffichageVOK::ControleHeberge()
{
    // The control is looked up while it is still a direct child and then remembered; once
    // MontrerDans has moved it, a new search here would miss it. The QPointer empties if the
    // control is destroyed, and the next call searches again.
    if (FControleHeberge.isNull())
        FControleHeberge = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return FControleHeberge.data();
}

void TFormAffichageVOK::MontrerDans(QWidget* parent)
{
    QWidget* controle = ControleHeberge();
    if (controle == nullptr)
        return;
    // Skinning needs the application object, so it is left out when none exists.
    if (TInstanceApplicationTarvesk::Existe())
        ApplicationVok().AppliquerSkin(controle, 0);
    controle->hide();
    controle->setParent(parent);
    // Runs with the control already in its new parent but still hidden, so the form can fill it
    // before it is seen.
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
    // Returning the control to the form makes the form its owner again: it is no longer destroyed
    // with the host panel.
    controle->setParent(this);
    Sortir();
    // Undoes the explicit hide; as a child, the control appears only if the form does.
    controle->show();
}

void TFormAffichageVOK::GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) {}

std::string TFormAffichageVOK::Titre() const
{
    return Affichage != nullptr ? Affichage->Libelle : std::string();
}

void TFormAffichageVOK::RemplacerInstance(QPointer<TFormAffichageVOK>& reference)
{
    // Registering the same form twice deletes nothing.
    if (TFormAffichageVOK* ancienne = reference.data(); ancienne != nullptr && ancienne != this) {
        // A release asked for later is withdrawn: the form goes now.
        QCoreApplication::removePostedEvents(ancienne, QEvent::DeferredDelete);
        delete ancienne;
    }
    reference = this;
}

std::string TFormAffichageVOK::TitreAffichage(const std::string& nom, int32_t nombre,
                                              const std::string& libellePluriel) const
{
    const std::string titre = Titre();
    // With the title "T", name "6A" and count 1 give "6A - T". A count of 3 with label "classes"
    // gives "3 classes - T" even if a name is passed, and a count of 1 without a name gives "T".
    if (!nom.empty() && nombre == 1)
        return nom + " - " + titre;
    if (nombre != 0 && nombre != 1)
        return std::to_string(nombre) + " " + libellePluriel + " - " + titre;
    return titre;
}

std::string TFormAffichageVOK::TitreAvecDecompte(int32_t genre, uint8_t genreRessource, int32_t groupes,
                                                 int32_t parties, int32_t classes, int32_t nombre) const
{
    // Kind 5 needs classes or parts to give a breakdown, the other kinds need both. Otherwise the
    // title shows the plain count, with a label chosen by the resource kind, or no label from 5
    // upwards.
    if ((genre != 5 && (classes == 0 || parties == 0)) || (genre == 5 && classes == 0 && parties == 0)) {
        static constexpr const char* Libelles[] = {"WinConstProfesseursMin", "WinConstGroupesMin",
                                                   "WinConstClassesMin", "WinConstPartiesMin", "WinConstSallesMin"};
        const std::string libelle = genreRessource < 5 ? TraduireCle(Libelles[genreRessource]) : std::string();
        return TitreAffichage({}, nombre, libelle);
    }
    std::string texte;
    if (genre == 5) {
        const std::string libelleGroupe = TraduireCle(groupes == 1 ? "WinConstGroupeMin" : "WinConstGroupesMin");
        // Kind 5 adds parts and classes together: 2 groups, 3 parts and 1 class read as 2 groups,
        // 4 components. With no group, the components stand alone.
        const int32_t composantes = parties + classes;
        const std::string libelleComposante =
            TraduireCle(composantes == 1 ? "WinConstComposanteMin" : "WinConstComposantesMin");
        texte = groupes <= 0 ? std::to_string(composantes) + " " + libelleComposante
                             : std::to_string(groupes) + " " + libelleGroupe + ", " + std::to_string(composantes) +
                                   " " + libelleComposante;
    } else {
        texte = std::to_string(classes) + " " + TraduireCle(classes == 1 ? "WinConstClasseMin" : "WinConstClassesMin") +
                ", " + std::to_string(parties) + " " +
                TraduireCle(parties == 1 ? "WinConstPartieMin" : "WinConstPartiesMin");
    }
    // The count of 1 is not a quantity here: it makes TitreAffichage treat the text as a name and
    // put it before the title.
    return TitreAffichage(texte, 1, {});
}
