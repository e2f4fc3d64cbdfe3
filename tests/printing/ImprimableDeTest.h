#pragma once

#include "printing/ImpressionRapport.h"

#include <QtGui/QPainter>

#include <functional>
#include <string>
#include <vector>

namespace vok::test {

// A printable of the test's elements: each a height (and width, 0: the whole body), flags, whether it is drawn
// and whether it leaves a footnote; it writes its name in its block and records where each landed
// ("E1 p2 0,150 4488x300", "R p3 ...").
class ImprimableDeTest : public TImprimable {
public:
    struct Element {
        int32_t Hauteur = 100;
        uint8_t Drapeaux = 0;
        bool Dessine = true;
        bool Renvoi = false;
        int32_t Largeur = 0;
    };

    ImprimableDeTest(TRapport& rapport, std::vector<Element> elements, std::string nom = "E")
        : TImprimable(rapport), Elements(std::move(elements)), Nom(std::move(nom)), Proprietaire(rapport)
    {
    }

    std::vector<Element> Elements;
    std::string Nom;
    TRapport& Proprietaire;
    // The heading drawn at the top of each page this printable opens, with its height.
    std::string Titre;
    int32_t HauteurTitre = 200;
    // Called before the size of each block is given (the block is not lent then).
    std::function<void(TRapport&)> AvantBloc;
    std::vector<std::string> Journal;
    size_t Courant = 0;
    int32_t RenvoisEnCours = 0;

    static std::string Ligne(const std::string& nom, int32_t page, const TRectImp& r)
    {
        return nom + " p" + std::to_string(page) + " " + std::to_string(r.Gauche) + "," + std::to_string(r.Haut) +
               " " + std::to_string(r.Largeur()) + "x" + std::to_string(r.Hauteur());
    }

    bool ImprimerElement(TBlocImpression& bloc, bool) override
    {
        const Element& e = Elements[Courant];
        if (!e.Dessine)
            return false;
        const std::string nom = Nom + std::to_string(Courant + 1);
        Journal.push_back(Ligne(nom, Proprietaire.NombrePages(), bloc.Rect));
        if (bloc.Canevas != nullptr)
            EcrireTexte(*bloc.Canevas, bloc.Rect, ".", true, 0, 0, QString::fromStdString(nom));
        bloc.HauteurUtilisee = std::min(e.Hauteur, bloc.Hauteur);
        if (e.Renvoi)
            ++RenvoisEnCours;
        return true;
    }
    void ImprimerRenvois(TBlocImpression& bloc, bool) override
    {
        Journal.push_back(Ligne("R" + std::to_string(RenvoisEnCours), Proprietaire.NombrePages(), bloc.Rect));
        RenvoisEnCours = 0;
        bloc.HauteurUtilisee = 100;
    }
    void DimensionnerBloc(bool, bool renvois, QSize& taille, uint8_t& drapeaux) override
    {
        if (AvantBloc)
            AvantBloc(Proprietaire);
        const int32_t largeur = Rapport().TailleBlocs(1, 1, nullptr).width();
        drapeaux = 0;
        if (renvois || EstTermine()) {
            taille = QSize(largeur, 100);
            return;
        }
        const Element& e = Elements[Courant];
        taille = QSize(e.Largeur > 0 ? e.Largeur : largeur, e.Hauteur);
        drapeaux = e.Drapeaux;
    }
    void Reinitialiser() override
    {
        Courant = 0;
        RenvoisEnCours = 0;
    }
    void ElementSuivant() override { ++Courant; }
    bool EstTermine() override { return Courant >= Elements.size(); }
    bool RenvoisEnAttente() override { return RenvoisEnCours > 0; }
    void ImprimerEntetePage(TBlocImpression& bloc, QPoint& origine, QSize& taille) override
    {
        if (Titre.empty())
            return;
        if (bloc.Canevas != nullptr) {
            TRectImp r = bloc.Rect;
            r.Bas = r.Haut + HauteurTitre;
            EcrireTexte(*bloc.Canevas, r, ".", true, 0, 0, QString::fromStdString(Titre));
        }
        origine.setY(origine.y() + HauteurTitre);
        taille.setHeight(taille.height() - HauteurTitre);
    }
};

} // namespace vok::test
