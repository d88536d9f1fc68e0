#pragma once
// The game's own remote keys. The application registers this parser as the last step of the kit's pass.

namespace plumfall {

struct FIRParserOtherConfig {
  // Throws RemoteValueError.
  static void parserInGameConfig();
};

}  // namespace plumfall
