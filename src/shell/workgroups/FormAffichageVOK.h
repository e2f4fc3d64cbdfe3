#pragma once

#include "shell/workgroups/WinAffichage.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <string>

class TAffichageVOK;

// The base of every display shown in the main window's working area: the composition places it, enters
// and leaves it, and moves its hosted control into the display's panel.
class TFormAffichageVOK : public QWidget {
    Q_OBJECT

public:
    explicit TFormAffichageVOK(QWidget* parent = nullptr);
    ~TFormAffichageVOK() override;

    // Set by the composition; none before.
    TAffichageVOK* Affichage = nullptr;

    // Keeps the sizing and gives the hosted control the rectangle.
    virtual void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle);
    virtual void Entrer() {}
    virtual void Sortir() {}
    virtual void Actualiser(int32_t /*argument*/) {}
    // The hosted control when known, else the form's first child widget.
    virtual QWidget* ControleHeberge();
    virtual void MontrerDans(QWidget* parent);
    virtual void Cacher();
    virtual int32_t Valeur0() { return 0; }
    virtual bool VisibleEnEntrant() { return true; }
    // Reduces the available size (in and out) to what the display needs; the base takes it all.
    virtual void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur);
    virtual bool AccepteChoixPeriodes() { return true; }
    // The display object's title; empty without one.
    virtual std::string Titre() const;

    const TypeTailleAffichage& Tailles() const { return FTailles; }

    // Frees the form the reference held (withdrawn from the deferred release first), then stores this one.
    void RemplacerInstance(QPointer<TFormAffichageVOK>& reference);
    // Name and count 1: "name - title"; count other than 0 and 1: "count label - title"; else the title.
    std::string TitreAffichage(const std::string& nom, int32_t nombre, const std::string& libellePluriel) const;
    // Kind 5: groups and components; other kinds: classes and parts (see the implementation).
    std::string TitreAvecDecompte(int32_t genre, uint8_t genreRessource, int32_t groupes, int32_t parties,
                                  int32_t classes, int32_t nombre) const;

protected:
    QPointer<QWidget> FControleHeberge;
    TypeTailleAffichage FTailles;
};
