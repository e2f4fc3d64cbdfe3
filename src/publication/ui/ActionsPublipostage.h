#pragma once

// The mail-merge actions of the displays: a letter action and an SMS action per display, made when the display
// shows and freed when it is left; the councils and replacement windows make one for a click. An action
// prepares a source of the mail merge and opens the letters' or the SMS window on it; the menu state asks
// whether it is available.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TInfosPublipostage;

class TQxAction {
public:
    virtual ~TQxAction() = default;
    virtual bool EstVisible() const { return true; }
    virtual bool EstDisponible() const { return true; }
    // With no source, one of the action's own for the run.
    virtual bool Executer(TInfosPublipostage* source) = 0;
};

class TQxActionPublipostage : public TQxAction {
public:
    TQxActionPublipostage(uint8_t options, std::string classeSource)
        : Options(options), ClasseSource(std::move(classeSource))
    {
    }
    // False in consultation mode (unless its rights give the letters and SMS), without students when they are
    // needed, without a teacher among the session's participants when they are.
    bool EstDisponible() const override;
    bool Executer(TInfosPublipostage* source) override;
    virtual bool ExigeEleves() const { return false; }
    virtual bool ExigeParticipants() const { return false; }
    // The source made when none is given (owned by the returned pointer), prepared and set to the action's
    // medium.
    std::unique_ptr<TInfosPublipostage> PreparerSource(TInfosPublipostage*& source) const;
    virtual bool Lancer(TInfosPublipostage& source) = 0;
    // The council session has a selected element and the participants shown hold a teacher.
    static bool ParticipantsEnseignants();

    uint8_t Options;
    std::string ClasseSource;

protected:
    // 0 letters, 1 SMS.
    virtual uint8_t Support() const = 0;
};

class TQxActionPublipostageCourrier : public TQxActionPublipostage {
public:
    using TQxActionPublipostage::TQxActionPublipostage;
    bool ExigeEleves() const override { return (Options & 1) != 0; }
    bool ExigeParticipants() const override { return (Options & 2) != 0; }
    bool Lancer(TInfosPublipostage& source) override;

protected:
    uint8_t Support() const override { return 0; }
};

class TQxActionPublipostageSMS : public TQxActionPublipostage {
public:
    using TQxActionPublipostage::TQxActionPublipostage;
    bool ExigeEleves() const override { return (Options & 1) != 0; }
    bool Lancer(TInfosPublipostage& source) override;

protected:
    uint8_t Support() const override { return 1; }
};

// The window an action opens on its source for a medium (0 letters, 1 SMS), entered by the unit that builds
// it: true when it closed with OK. Until it is entered the action of that medium is not available.
using TFenetrePublipostage = std::function<bool(TInfosPublipostage& source)>;
TFenetrePublipostage InscrireFenetrePublipostage(uint8_t support, TFenetrePublipostage fenetre);
bool FenetrePublipostageInscrite(uint8_t support);

// The action of a class name the displays give ("TQxActionPublipostageCourrier", "TQxActionPublipostageSMS");
// none for another name.
std::unique_ptr<TQxActionPublipostage> CreerActionPublipostage(std::string_view classe, uint8_t options,
                                                               std::string classeSource);

// The sources' view of the displays: the elements of each genre's list, the current genre, the lists shown.
void InscrireActionsPublipostage();
