#pragma once

#include <memory>
#include <vector>

#include "engine/animation/NameHash.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorGraph;
class FieldSource;
class Poser;

// Plays a graph of keyframed states on its node and the nodes below it. Whenever its node is activated it starts
// over from the default state; triggers are dropped on deactivation, and the other parameters stay.
// A state changes in the animators' step of the frame, not inside the call that sets a parameter.
class Animator final : public Component {
 public:
  // A graph, authored as the resource path of its file.
  struct GraphFile {
    const AnimatorGraph* Loaded = nullptr;
    void ReadField(const FieldSource& in);
  };

  Animator();
  ~Animator() override;

  GraphFile Graph;        // "Animators/Slime"
  bool Unscaled = false;  // plays on whatever the time scale

  // Setting a parameter that the graph lacks does nothing.
  bool HasParameter(NameHash name) const;
  void SetFloat(NameHash name, float value);
  void SetInteger(NameHash name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(NameHash name, bool value) { SetFloat(name, value ? 1 : 0); }
  // A trigger stays set until a transition takes it.
  void SetTrigger(NameHash name) { SetBool(name, true); }
  void ResetTrigger(NameHash name) { SetBool(name, false); }

  NameHash CurrentState() const;
  // The time in the current state over its length. It grows past 1, whether the state loops or holds.
  float NormalizedTime() const;
  // Starts over from the default state, with the default parameters.
  void Rebind();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // The frame loop's side.
  static void StepAll();

 private:
  std::vector<float>& Values();
  void Restart();
  void Enter(size_t state);
  void TakeTransition();
  void Step();
  void SendEvents(float from, float to);
  void Pose(bool seen);

  std::vector<float> values_;
  std::unique_ptr<Poser> poser_;
  size_t state_ = 0;
  float time_ = 0;
  uint32_t entries_ = 0;
  size_t liveIndex_ = 0;
};

}  // namespace engine
