#pragma once
// While alive, new items of the private Secret Service have nowhere to go:
// every save is refused, as a keyring that can't be written refuses it.

namespace qv::test {

class RefusingKeyring {
 public:
  RefusingKeyring();
  ~RefusingKeyring();
};

}  // namespace qv::test
