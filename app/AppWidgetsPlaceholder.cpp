// replaced by the widget sources
