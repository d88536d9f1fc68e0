#pragma once
// The sound of a click on any button.

namespace plumfall {

class Button;

// A component with this base keeps the common sound off the button on its object.
class HasOwnClickSound {
 protected:
  virtual ~HasOwnClickSound() = default;
};

// The handler of Button::OnAnyClick.
void PlayClickSound(Button& button);

}  // namespace plumfall
