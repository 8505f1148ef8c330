#pragma once

class EditorPreviewViewController;

namespace editortest {
class EditorWorld;
}

namespace filelisttest {

/// The preview section the world's window shows; throws when it shows another section.
EditorPreviewViewController& previewOf(const editortest::EditorWorld& world);

} // namespace filelisttest
