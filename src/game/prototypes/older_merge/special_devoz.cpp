/*
 * Handles a contact as the base fruit does, then logs a line.
 */
#include "game/prototypes/older_merge/special_devoz.h"

#include "base/log.h"

namespace plumfall::older_merge {

void SpecialDevoz::OnContact(const Contact& contact) {
  Devoz::OnContact(contact);
  LogInfo("Special collision");
}

}  // namespace plumfall::older_merge
