"""The machinery that turns the sources in assets/ into the application package."""
