#pragma once
// Starts the mediation service once a run, under the player's privacy choices: at the consent form's answer, at once
// when an earlier run has one, or after a wait for it.

#include <string>

#include "engine/scene/component.h"

namespace plumfall {

class MediationService;

// A member of its adapter.
class LevelPlayStartUp {
 public:
  // `start` registers the callbacks and initialises the service.
  LevelPlayStartUp(Component& adapter, MediationService& service, Action start)
      : adapter_(adapter), service_(service), start_(std::move(start)) {}

  // The ad manager is starting its networks.
  void Allow();
  void onShowCmp(int state, const std::string& des);

 private:
  void ApplyAgeRules();
  void checkInit();
  void CheckInitAfter(float seconds);

  static inline AppStatic<bool> isCallInit_;

  Component& adapter_;
  MediationService& service_;
  Action start_;
  bool isAllowInit_ = false;
};

}  // namespace plumfall
