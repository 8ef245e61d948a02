#pragma once

namespace Content {

/// Names the layers and says which of them touch. Comes before any scene or template is built.
void DefineLayers();

}  // namespace Content
