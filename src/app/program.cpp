/*
 * Connects each window's name with a way to build that window. The constructor hands the desktop
 * one factory for each name and then shows the main window. What a window needs is passed by
 * reference, so the windows work on one shared game state.
 */
#include "app/program.h"

#include <memory>
#include <utility>

#include "common/window_name.h"
#include "game/windows/guess_all_play_window.h"
#include "game/windows/timed_play_window.h"
#include "game/windows/wait_window.h"
#include "game/windows/word_list_window.h"
#include "scores/windows/averages_window.h"
#include "scores/windows/player_window.h"
#include "scores/windows/score_cards.h"
#include "shell/help_window.h"
#include "shell/information_windows.h"
#include "shell/main_window.h"

namespace lexzell {

template <class Kind, class... Needs>
void Program::Register(std::string_view name, Needs&... needs) {
  // The lambda keeps references to members of this Program, which must therefore stay where it was
  // built. state_ and surroundings_ are declared before desktop_ and so outlive it.
  desktop_.Register(name, [this, &needs...] { return std::make_unique<Kind>(desktop_, needs...); });
}

Program::Program(Surroundings surroundings, Handler end_program)
    : surroundings_(std::move(surroundings)), desktop_("LZell95", std::move(end_program)) {
  Register<MainWindow>(WindowName::zell2, state_);
  Register<HelpWindow>(WindowName::zellhelp);
  Register<SupportWindow>(WindowName::zelltech);
  Register<AboutWindow>(WindowName::lzabout);
  Register<PlayerWindow>(WindowName::zell9, state_);
  Register<WaitWindow>(WindowName::zell6, state_);
  Register<TimedPlayWindow>(WindowName::zell5, state_, surroundings_);
  Register<GuessAllPlayWindow>(WindowName::zell12, state_, surroundings_);
  Register<TimedScoreCard>(WindowName::zell8, state_);
  Register<GuessAllScoreCard>(WindowName::zell13, state_);
  Register<WordListWindow>(WindowName::ZELL11, state_);
  Register<AveragesWindow>(WindowName::zell10, state_);
  // Comes last, so that each name is registered before a window is up.
  desktop_.Show(WindowName::zell2);
}

}  // namespace lexzell
