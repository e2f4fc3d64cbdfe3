#pragma once

#include "controls/base/VclPanel.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// The schematic page beside the options of a planning or timetable print dialog: the paper in its format, the
// margins dotted, the header and footer, and NombreX × NombreY sample grids (or plannings) with a few sample
// courses in the chosen colouring. Every property change repaints it; nothing is kept between paints.

enum class TFormat : uint8_t { Portrait, Paysage };
// Abscisse: Items1 runs across (days or resources), Items2 down (hours); Ordonnee: the roles swap.
enum class TOrientation : uint8_t { Abscisse, Ordonnee };
enum class TTypeDessin : uint8_t { EmploiDuTemps, Planning, Liste, ListeVOK };
enum TypeCouleurCoursPrevi : uint8_t {
    PreviCouleurSans,
    PreviCouleurFondSite,
    PreviCouleurTexteSite,
    PreviCouleurFondMatiere,
    PreviCouleurTexteMatiere,
    PreviCouleurFondUni,
};
enum TypeAffichageHorairesPrevi : uint8_t {
    PreviHorairesSurGrille,
    PreviHorairesDansCours,
    PreviHorairesParSequence,
};

// The preview's text operations on a painter: a text cut at a width, and a text written aligned in a
// rectangle. Alignments: 0 top or left, 1 bottom or right, 2 centred.
class TTextesVisualisation {
public:
    TTextesVisualisation() = delete;
    // The text, or its start cut one character at a time, followed by the suffix, until it fits.
    static QString TronquerTexte(QPainter& canevas, int32_t largeur, const QString& suffixe, const QString& texte);
    static QString TronquerTexteRect(QPainter& canevas, const QRect& rect, const QString& suffixe,
                                     const QString& texte);
    // Answers the text written.
    static QString EcrireTexteAligne(QPainter& canevas, const QRect& rect, const QString& suffixe, bool tronquer,
                                     uint8_t alignV, uint8_t alignH, const QString& texte);
};

class TVisualisation : public TVokPanel {
    Q_OBJECT

public:
    explicit TVisualisation(QWidget* parent = nullptr);

    TFormat Format() const { return FFormat; }
    void SetFormat(TFormat v);
    const QStringList& Items1() const { return FItems1; }
    const QStringList& Items2() const { return FItems2; }
    void SetItems1(const QStringList& v);
    void SetItems2(const QStringList& v);
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation v);
    TTypeDessin TypeDessin() const { return FTypeDessin; }
    void SetTypeDessin(TTypeDessin v);
    int32_t HauteurPage() const { return FHauteurPage; }
    int32_t LargeurPage() const { return FLargeurPage; }
    void SetHauteurPage(int32_t v);
    void SetLargeurPage(int32_t v);
    int32_t MargeGauche() const { return FMargeGauche; }
    int32_t MargeDroite() const { return FMargeDroite; }
    int32_t MargeBas() const { return FMargeBas; }
    int32_t MargeHaut() const { return FMargeHaut; }
    void SetMargeGauche(int32_t v);
    void SetMargeDroite(int32_t v);
    void SetMargeBas(int32_t v);
    void SetMargeHaut(int32_t v);
    // 0 is refused.
    int32_t NombreX() const { return FNombreX; }
    int32_t NombreY() const { return FNombreY; }
    void SetNombreX(int32_t v);
    void SetNombreY(int32_t v);
    int32_t NombreRessources() const { return FNombreRessources; }
    void SetNombreRessources(int32_t v);
    TColor CouleurFond() const { return FCouleurFond; }
    TColor CouleurMarge() const { return FCouleurMarge; }
    TColor CouleurFont() const { return FCouleurFont; }
    TColor CouleurDemiPension() const { return FCouleurDemiPension; }
    void SetCouleurFond(TColor v);
    void SetCouleurMarge(TColor v);
    void SetCouleurFont(TColor v);
    void SetCouleurDemiPension(TColor v);
    TColor CouleurRecreation = clYellow;
    TypeCouleurCoursPrevi CouleurCoursTemoin() const { return FCouleurCoursTemoin; }
    void SetCouleurCoursTemoin(TypeCouleurCoursPrevi v);
    // What a form that stores no colouring shows.
    static constexpr TypeCouleurCoursPrevi CouleurCoursTemoinParDefaut = PreviCouleurFondMatiere;
    bool PiedDePage() const { return FPiedDePage; }
    void SetPiedDePage(bool v);
    const QString& LibellePiedDePage() const { return FLibellePiedDePage; }
    void SetLibellePiedDePage(const QString& v);
    bool AfficheLaDate() const { return FAfficheLaDate; }
    bool AfficheLeNumeroPage() const { return FAfficheLeNumeroPage; }
    bool AfficheNomDeLabase() const { return FAfficheNomDeLabase; }
    bool AfficheNomEtablissement() const { return FAfficheNomEtablissement; }
    bool AfficheQuadrillage() const { return FAfficheQuadrillage; }
    bool AfficheDemiPension() const { return FAfficheDemiPension; }
    bool AfficheContourJours() const { return FAfficheContourJours; }
    bool AfficheContourHoraires() const { return FAfficheContourHoraires; }
    bool AfficheRecreationMatin() const { return FAfficheRecreationMatin; }
    bool AfficheRecreationSoir() const { return FAfficheRecreationSoir; }
    void SetAfficheLaDate(bool v);
    void SetAfficheLeNumeroPage(bool v);
    void SetAfficheNomDeLabase(bool v);
    void SetAfficheNomEtablissement(bool v);
    void SetAfficheQuadrillage(bool v);
    void SetAfficheDemiPension(bool v);
    void SetAfficheContourJours(bool v);
    void SetAfficheContourHoraires(bool v);
    void SetAfficheRecreationMatin(bool v);
    void SetAfficheRecreationSoir(bool v);
    const QString& CommentaireTitre() const { return FCommentaireTitre; }
    void SetCommentaireTitre(const QString& v);
    TypeAffichageHorairesPrevi HorairesAffiches() const { return FHorairesAffiches; }
    void SetHorairesAffiches(TypeAffichageHorairesPrevi v);
    bool ColorierUneLigneSurDeux() const { return FColorierUneLigneSurDeux; }
    void SetColorierUneLigneSurDeux(bool v);
    TColor CouleurFondUni() const { return FCouleurFondUni; }
    void SetCouleurFondUni(TColor v);

    std::function<void(TVisualisation&)> OnPaint;

    // The drawn page in panel pixels and the panel pixels per page unit, from the last paint.
    int32_t PageGauche = 0, PageDroite = 0, PageHaut = 0, PageBas = 0;
    double Rapport = 0;

    // The texts the last paint wrote, in order, as written (cut ones with their suffix).
    const std::vector<QString>& TextesEcrits() const { return FTextesEcrits; }

protected:
    void paintEvent(QPaintEvent* e) override;

    // The points of the sample grids' texts (the header and footer stay at 5).
    int32_t TaillePoliceGrilles = 6;

private:
    struct Dessin;
    friend struct Dessin;

    TFormat FFormat = TFormat::Portrait;
    QStringList FItems1, FItems2;
    TOrientation FOrientation = TOrientation::Abscisse;
    TTypeDessin FTypeDessin = TTypeDessin::EmploiDuTemps;
    int32_t FHauteurPage = 297, FLargeurPage = 210;
    int32_t FMargeGauche = 0, FMargeDroite = 0, FMargeBas = 0, FMargeHaut = 0;
    int32_t FNombreX = 1, FNombreY = 1, FNombreRessources = 0;
    TColor FCouleurFond = clWhite, FCouleurMarge = clRed, FCouleurFont = 0x800000, FCouleurDemiPension = clLime;
    TypeCouleurCoursPrevi FCouleurCoursTemoin = PreviCouleurSans;
    bool FPiedDePage = false;
    QString FLibellePiedDePage;
    bool FAfficheLaDate = false, FAfficheLeNumeroPage = false, FAfficheNomDeLabase = false,
         FAfficheNomEtablissement = false, FAfficheQuadrillage = false;
    bool FAfficheDemiPension = false, FAfficheContourJours = false, FAfficheContourHoraires = false,
         FAfficheRecreationMatin = false, FAfficheRecreationSoir = false;
    QString FCommentaireTitre;
    TypeAffichageHorairesPrevi FHorairesAffiches = PreviHorairesSurGrille;
    bool FColorierUneLigneSurDeux = false;
    TColor FCouleurFondUni = 8454143;
    std::vector<QString> FTextesEcrits;

    template <class T>
    void Changer(T& champ, const T& valeur);
};
